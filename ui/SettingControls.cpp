/*
 * Ties each control to one member of the settings through a pair of closures, one that copies the
 * member into the control and one that copies it back. Show and Store run these pairs in binding
 * order, so the bound controls must still exist whenever either is called.
 */
#include "ui/SettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

void TSettingControls::Bind(QCheckBox *box, const TSettingRow &row) {
    const auto flag = std::get<bool TSettings::*>(row.Member);
    bindings_.push_back({[box, flag](const TSettings &settings) { box->setChecked(settings.*flag); },
                         [box, flag](TSettings &settings) { settings.*flag = box->isChecked(); }});
}

void TSettingControls::Bind(QSpinBox *box, const TSettingRow &row) {
    const auto number = std::get<int32_t TSettings::*>(row.Member);
    // The range is set before a value is shown, because a spin box clamps setValue to its current
    // range, by default 0 to 99.
    box->setRange(row.Limits.Minimum, row.Limits.Maximum);
    bindings_.push_back({[box, number](const TSettings &settings) { box->setValue(settings.*number); },
                         [box, number](TSettings &settings) { settings.*number = box->value(); }});
}

void TSettingControls::Bind(QComboBox *box, const TSettingRow &row) {
    const auto choice = std::get<TChoiceMember>(row.Member);
    Q_ASSERT(box->count() == row.Words.size());
    bindings_.push_back(
        {[box, choice](const TSettings &settings) { box->setCurrentIndex(choice.Get(settings)); },
         [box, choice](TSettings &settings) { choice.Set(settings, box->currentIndex()); }});
}

void TSettingControls::Show(const TSettings &settings) const {
    for (const Binding &binding : bindings_) {
        binding.show(settings);
    }
}

void TSettingControls::Store(TSettings &settings) const {
    for (const Binding &binding : bindings_) {
        binding.store(settings);
    }
}
