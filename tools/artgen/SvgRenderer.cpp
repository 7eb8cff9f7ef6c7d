/*
 * Loads the SVG from memory, draws it on an image surface of its intrinsic size and writes that
 * surface as a PNG. The library objects are released by hand, so a new early return must free
 * whatever exists at that point.
 */
#include "tools/artgen/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

bool SvgRenderer::RenderToPng(const std::string& svg, const std::filesystem::path& png, std::string* error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
    if (!handle) {
        *error = gerror ? gerror->message : "not an SVG document";
        if (gerror) g_error_free(gerror);
        return false;
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
        *error = "the document needs a width and a height in pixels";
        g_object_unref(handle);
        return false;
    }
    // A fractional size is rounded up and the viewport takes the rounded one, so 10.2 by 20 is
    // drawn into 11 by 20 pixels.
    const int width = static_cast<int>(std::ceil(w)), height = static_cast<int>(std::ceil(h));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) *error = gerror ? gerror->message : "cannot render";
    if (gerror) g_error_free(gerror);
    cairo_destroy(cr);
    // The file is written only after a good render, so a failed one leaves an existing PNG
    // untouched.
    if (ok && cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
        *error = "cannot write " + png.string();
        ok = false;
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}
