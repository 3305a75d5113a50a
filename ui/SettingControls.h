#pragma once

#include "app/SettingsTable.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QSpinBox;

// Controls that each show one row of the settings table: a check box a flag, a spin box a number (within
// the row's limits), a combo box a choice (its items in the order of the row's words). Binding a control
// to a row of another type stops the program.
class TSettingControls {
public:
    void Bind(QCheckBox *box, const TSettingRow &row);
    void Bind(QSpinBox *box, const TSettingRow &row);
    void Bind(QComboBox *box, const TSettingRow &row);

    // Shows the settings' values in the bound controls.
    void Show(const TSettings &settings) const;
    // Writes the bound controls' values into the settings.
    void Store(TSettings &settings) const;

private:
    struct Binding {
        std::function<void(const TSettings &)> show;
        std::function<void(TSettings &)> store;
    };
    std::vector<Binding> bindings_;
};
