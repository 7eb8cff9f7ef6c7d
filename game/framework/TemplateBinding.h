#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/framework/TemplateBinder.h"

// A screen's fields bound once against its template, remembering which widgets were missing.
class TemplateBinding {
public:
    // Runs bindFields the first time; true when no required widget was missing.
    template <typename F>
    bool Ensure(eng::Node* root, F&& bindFields) {
        if (!bound_) {
            TemplateBinder binder(root);
            bindFields(binder);
            missing_ = binder.MissingFields();
            bound_ = true;
        }
        return missing_.empty();
    }
    const std::vector<std::string>& Missing() const { return missing_; }

private:
    bool bound_ = false;
    std::vector<std::string> missing_;
};
