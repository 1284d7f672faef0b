/*
 * Upper-cases a line edit's text through a validator that rewrites its input and accepts it.
 */
#include "ui/forms/UpperCaseEdit.h"

#include <QLineEdit>
#include <QValidator>

namespace kv::ui {

namespace {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

void setUpperCase(QLineEdit* edit)
{
    // The edit is the parent because setValidator takes no ownership.
    edit->setValidator(new UpperCaseValidator(edit));
}

}  // namespace kv::ui
