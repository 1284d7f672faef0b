#pragma once

#include "db/EditMask.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kv::db {

class DataSet;

// Ties an edit, a check box or a combo box to a field of a data set, as the
// original's data-aware controls: the widget shows the current row's value
// and follows scrolling and state changes; a change made by the user puts a
// browsing data set into Edit and writes the field at once. Errors (a refused
// edit) are shown through runFromUi.
//
// The binder is a child of the widget, so it goes away with it:
//     new FieldBinder(query, "US_NOME", ui->EdNome);
//     new FieldBinder(query, "US_ATIVO", ui->CkAtivo);         // "S" / "N"
//
// An emptied edit writes null to a field that is no text; text fields get "".
// An edit of a numeric field takes and shows the number in Brazilian form
// ("1.234,56"), and refuses with a message, when the user leaves it, a text
// that is no number; the field keeps its value then. An edit of a date field
// writes the date once the text is one ("dd/mm/yyyy", or its eight digits),
// null when emptied, and refuses an impossible date ("31/02/2023") when left
// with "Data inválida." and the focus back; the field keeps its value.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    FieldBinder(DataSet* dataSet, const QString& fieldName, QLineEdit* edit);
    FieldBinder(DataSet* dataSet, const QString& fieldName, QCheckBox* box,
                const QString& checkedValue = QStringLiteral("S"),
                const QString& uncheckedValue = QStringLiteral("N"));
    // Shows and writes the combo's text (an editable combo's edit text, or
    // the text of the chosen item).
    FieldBinder(DataSet* dataSet, const QString& fieldName, QComboBox* combo);

    QString fieldName() const { return fieldName_; }
    // How the edit shows the field's text, for a stored value its edit mask
    // cannot show as it stands (default: as stored).
    void setShownText(std::function<QString(const QString&)> shown);
    DataSet* dataSet() const;
    // Shows the current value again.
    void refresh();
    // The edit of a date field holds text that is no date (the field kept
    // its value); a save must not go on.
    bool holdsInvalidDate() const;
    QLineEdit* edit() const;
    static const char* invalidDateMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class NumberKind { None, Integer, Decimal };
    enum class DateKind { None, Date, DateTime };

    FieldBinder(DataSet* dataSet, const QString& fieldName, QWidget* widget);
    NumberKind numberKind() const;
    DateKind dateKind() const;
    // The typed text as the field's date: nullopt when it is no date, an
    // invalid variant (null) when it is blank.
    std::optional<QVariant> typedDate(const QString& text) const;
    QString typedText() const;
    void writeNumber(const QString& text);
    void write(const QVariant& value);
    // Gives the edit the field's edit mask as its input mask.
    void applyEditMask();
    QString currentText() const;

    QPointer<DataSet> dataSet_;
    QString fieldName_;
    QPointer<QLineEdit> edit_;
    QPointer<QCheckBox> box_;
    QPointer<QComboBox> combo_;
    QString checkedValue_;
    QString uncheckedValue_;
    bool showing_ = false;
    EditMask mask_;
    std::function<QString(const QString&)> shownText_;
    // The numeric field's value before the user began typing in the edit.
    std::optional<QVariant> beforeTyping_;
    bool refusingDate_ = false;
};

}  // namespace kv::db
