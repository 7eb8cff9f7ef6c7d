/*
 * Steps the static frame clock: a negative delta counts as zero, so neither game time nor real
 * time runs backwards.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::Advance(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta < 0 ? 0 : unscaledDelta;
    delta_ = unscaledDelta_ * scale_;
    now_ += delta_;
    real_ += unscaledDelta_;
    ++frame_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scale_ = 1;
    fixedDelta_ = 0.02f;
    frame_ = 0;
    now_ = real_ = 0;
}

}  // namespace eng
