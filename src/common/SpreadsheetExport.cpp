/*
 * Turns data sets, rows of texts or rows of values into .xlsx workbooks through libxlsxwriter. The
 * ExportarExcel overloads lead to the one taking a column list, which runs exportRows, reports a
 * failure in a message box and hands the finished file to the opener; GravarPlanilha runs
 * exportRows too but lets its exceptions through. exportRows resolves the columns, then passes the
 * values through writeCell to a SheetWriter, which notes text widths as it writes. Widths are
 * applied after the last cell, and closing the workbook comes last because that is what saves the
 * file.
 */
#include "common/SpreadsheetExport.h"

#include "common/DocumentNumbers.h"
#include "common/XlsxWriterLibrary.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/Field.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kv {
namespace {

void openWithDesktop(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

SpreadsheetOpener& opener()
{
    // Created on first use and shared by the whole process, so a replaced opener stays in force
    // until it is set again or restored.
    static SpreadsheetOpener instance = openWithDesktop;
    return instance;
}

// Holds the message as UTF-8, which is what toStdString yields; ExportarExcel decodes what() the
// same way, so accented letters survive the trip.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// libxlsxwriter frees a workbook by closing it, so this deleter covers the paths left by an
// exception. The normal path releases the pointer and closes it by hand, since a deleter cannot
// hand back the error code.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { xlsx::workbook_close(workbook); }
};
using WorkbookPtr = std::unique_ptr<lxw_workbook, WorkbookCloser>;

WorkbookPtr novaPlanilha(const QString& path)
{
    lxw_workbook_options options{};
    // With constant memory off, the sheet stays in memory until the close, so cells need not
    // arrive in row order.
    options.constant_memory = LXW_FALSE;
    WorkbookPtr workbook(xlsx::workbook_new_opt(path.toLocal8Bit().constData(), &options));
    if (!workbook)
        throw ExportError(QStringLiteral("Não foi possível criar a planilha ") + path);
    return workbook;
}

// An invalid date leaves year, month and day at zero. Milliseconds become part of the seconds: 5 s
// and 250 ms give 5.25.
lxw_datetime toLxw(const QDate& date, const QTime& time)
{
    lxw_datetime result{};
    if (date.isValid()) {
        result.year = date.year();
        result.month = date.month();
        result.day = date.day();
    }
    result.hour = time.hour();
    result.min = time.minute();
    result.sec = time.second() + time.msec() / 1000.0;
    return result;
}

// The number format of a decimal amount with `scale` decimals.
QByteArray amountFormat(int scale)
{
    // Scale 2 gives "#,##0.00" and scale 0 gives "#,##0". Comma and point are the format code's
    // own symbols; the spreadsheet shows the separators of the user's locale.
    QByteArray format = "#,##0";
    if (scale > 0)
        format += '.' + QByteArray(scale, '0');
    return format;
}

// Writes the cells and keeps the widest text of each column, since the file
// format leaves fitting the columns to the writer.
class SheetWriter {
public:
    // The workbook and sheet are borrowed, so nothing may be written through this object once the
    // workbook is closed. `columns` fixes the size of the width list and with it the highest
    // column that may be written.
    SheetWriter(lxw_workbook* workbook, lxw_worksheet* sheet, int columns)
        : workbook_(workbook), sheet_(sheet), widths_(size_t(columns), 0)
    {
        bold_ = xlsx::workbook_add_format(workbook_);
        xlsx::format_set_bold(bold_);
        dateTime_ = numberFormat("dd/mm/yyyy hh:mm:ss");
        date_ = numberFormat("dd/mm/yyyy");
        time_ = numberFormat("hh:mm:ss");
    }

    // Gives back the format already made for the same code. writeCell asks once per decimal cell,
    // so without the search a large export would add one format to the workbook for each of them.
    lxw_format* numberFormat(const QByteArray& code)
    {
        for (const auto& [known, format] : numberFormats_)
            if (known == code)
                return format;
        lxw_format* format = xlsx::workbook_add_format(workbook_);
        xlsx::format_set_num_format(format, code.constData());
        numberFormats_.emplace_back(code, format);
        return format;
    }

    void text(int row, int column, const QString& value, lxw_format* format = nullptr)
    {
        check(xlsx::worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column),
                                           value.toUtf8().constData(), format));
        // Bold letters run wider, so a title counts one character more.
        widen(column, int(value.size()) + (format == bold_ ? 1 : 0));
    }
    void header(int row, int column, const QString& value) { text(row, column, value, bold_); }
    // A line above the table: it may run over the cells to its right, so it
    // does not widen the first column.
    void line(int row, const QString& value)
    {
        if (!value.isEmpty())
            check(
                xlsx::worksheet_write_string(sheet_, lxw_row_t(row), 0, value.toUtf8().constData(), nullptr));
    }

    void number(int row, int column, double value, lxw_format* format, int shownLength)
    {
        check(xlsx::worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), value, format));
        widen(column, shownLength);
    }

    void boolean(int row, int column, bool value)
    {
        check(xlsx::worksheet_write_boolean(sheet_, lxw_row_t(row), lxw_col_t(column), value, nullptr));
        // The lengths of TRUE and FALSE, as a spreadsheet shows them.
        widen(column, value ? 4 : 5);
    }

    void dateTime(int row, int column, const QDate& date, const QTime& time)
    {
        lxw_format* format = date_;
        int length = 10;
        // 30/12/1899 is day zero of OLE dates, the date part a bare time carries, so it counts as
        // no date and only the time is shown. A real date at midnight keeps the date-only format,
        // so a timestamp of exactly 00:00:00 shows no time.
        if (!date.isValid() || date == QDate(1899, 12, 30)) {
            format = time_;
            length = 8;
        } else if (time.isValid() && time != QTime(0, 0)) {
            format = dateTime_;
            length = 19;
        }
        lxw_datetime value = toLxw(date.isValid() && date != QDate(1899, 12, 30) ? date : QDate(), time);
        if (format == time_) {
            // A time alone is the fraction of a day.
            const double fraction = QTime(0, 0).msecsTo(time.isValid() ? time : QTime(0, 0)) / 86400000.0;
            check(xlsx::worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), fraction, format));
        } else {
            check(xlsx::worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &value, format));
        }
        widen(column, length);
    }

    // Must run after the last cell, when the widths are final. A longest text of 10 characters
    // gives 10 * 1.1 + 2 = 13; an empty column counts as 1 character and gets 3.1; the result
    // stops at 255.
    void fitColumns()
    {
        for (size_t c = 0; c < widths_.size(); ++c) {
            const double width = std::min(255.0, std::max(1, widths_[c]) * 1.1 + 2);
            xlsx::worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c), width, nullptr);
        }
    }

private:
    static void check(lxw_error error)
    {
        // A cell the library refuses, such as a text over its length limit or a row beyond the
        // sheet, ends the whole export instead of being left out silently.
        if (error != LXW_NO_ERROR)
            throw ExportError(QString::fromUtf8(xlsx::lxw_strerror(error)));
    }
    void widen(int column, int length)
    {
        // The index is not range-checked: `column` must be below the count given to the
        // constructor.
        widths_[size_t(column)] = std::max(widths_[size_t(column)], length);
    }

    lxw_workbook* workbook_;
    lxw_worksheet* sheet_;
    std::vector<int> widths_;
    lxw_format* bold_ = nullptr;
    lxw_format* dateTime_ = nullptr;
    lxw_format* date_ = nullptr;
    lxw_format* time_ = nullptr;
    std::vector<std::pair<QByteArray, lxw_format*>> numberFormats_;
};

bool isDecimalAmount(const db::FieldDef& def)
{
    return def.isNumeric() && def.scale > 0;
}

// The text the document-number rules give a field, or no value when none applies.
std::optional<QString> documentText(const QString& upperName, const QVariant& value)
{
    // CNPJ is tested first, so a name holding both CNPJ and CPF goes to the formatter that takes
    // either. The search is case-sensitive, which is why the caller passes the name in upper case.
    const QString text = db::Field::toText(value);
    if (upperName.contains(QLatin1String("CNPJ")))
        return FormatarCnpjCpf(text);
    if (upperName.contains(QLatin1String("CPF")))
        return FormatarCpf(text);
    if (upperName.contains(QLatin1String("TELEFONE")) || upperName.contains(QLatin1String("FAX")))
        return FormatarTelefone(text);
    return std::nullopt;
}

// The order of the tests decides the cell: date fields first, then formatted decimals, then
// document numbers, then other numeric fields, and last the type of the value itself. A null
// leaves the cell empty, not zero, in each case.
void writeCell(SheetWriter& writer, int row, int column, const db::FieldDef& def, const QVariant& value,
               bool formatar)
{
    const int typeId = def.type.id();
    const bool isDate = typeId == QMetaType::QDate || typeId == QMetaType::QDateTime;
    if (isDate) {
        if (value.isNull())
            return;
        const QDateTime dateTime = value.toDateTime();
        // The time is dropped when either the field or the value is a plain date; midnight then
        // makes SheetWriter pick the date-only format.
        if (typeId == QMetaType::QDate || value.typeId() == QMetaType::QDate)
            writer.dateTime(row, column, value.toDate(), QTime(0, 0));
        else
            writer.dateTime(row, column, dateTime.date(), dateTime.time());
        return;
    }
    if (value.isNull())
        return;
    if (formatar && isDecimalAmount(def)) {
        const double amount = value.toString().toDouble();
        // This text only measures the column; the cell gets the number. The extra quarter leaves
        // room for thousands separators: 1234567.89 has 10 characters, plus 2 makes the 12 of
        // 1,234,567.89.
        const QString shown = QString::number(amount, 'f', def.scale);
        writer.number(row, column, amount, writer.numberFormat(amountFormat(def.scale)),
                      int(shown.size() + shown.size() / 4));
        return;
    }
    if (formatar) {
        // Tested before the plain numeric case, so a whole-number field whose name holds TELEFONE
        // becomes punctuated text and not a number.
        if (const auto text = documentText(def.name.toUpper(), value)) {
            writer.text(row, column, *text);
            return;
        }
    }
    if (def.isNumeric()) {
        const QString shown = value.toString();
        writer.number(row, column, shown.toDouble(), nullptr, int(shown.size()));
        return;
    }
    // Reached by fields not declared as numeric or date, so here the value's own type chooses the
    // cell.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: {
        const QString shown = value.toString();
        writer.number(row, column, value.toDouble(), nullptr, int(shown.size()));
        return;
    }
    case QMetaType::Bool:
        writer.boolean(row, column, value.toBool());
        return;
    case QMetaType::QTime:
        // The invalid date makes SheetWriter treat the value as a time alone.
        writer.dateTime(row, column, QDate(), value.toTime());
        return;
    case QMetaType::QByteArray:
        return;  // a binary blob has no cell
    default:
        writer.text(row, column, value.toString());
        return;
    }
}

void exportRows(const db::DataSet& dataSet, const QList<ExportColumn>& colunas, const QString& path,
                bool formatar, const QStringList& cabecalho, const OpcoesPlanilha& opcoes = {})
{
    if (!dataSet.isOpen())
        throw ExportError(QStringLiteral("A fonte-de-dados (dataset) precisa estar aberta."));

    // Columns are resolved before the workbook is created, so an unknown field name leaves the
    // target path untouched. The list holds data set positions in the order of `colunas`.
    std::vector<int> fields;
    for (const ExportColumn& coluna : colunas) {
        const int index = dataSet.fieldIndex(coluna.fieldName);
        if (index < 0)
            throw ExportError(QStringLiteral("Campo não encontrado: ") + coluna.fieldName);
        fields.push_back(index);
    }

    WorkbookPtr workbook = novaPlanilha(path);
    const QByteArray nomePlanilha = opcoes.nomePlanilha.toUtf8();
    lxw_worksheet* sheet = xlsx::workbook_add_worksheet(workbook.get(), nomePlanilha.constData());
    if (!sheet)
        throw ExportError(QStringLiteral("Nome de planilha inválido: ") + opcoes.nomePlanilha);
    SheetWriter writer(workbook.get(), sheet, int(fields.size()));

    // Also the 0-based row of the titles. With two lines above, the titles take sheet row 3 and
    // the first record row 4. An empty line writes nothing but still takes its row.
    const int topo = int(cabecalho.size());
    for (int l = 0; l < topo; ++l)
        writer.line(l, cabecalho.at(l));
    for (int c = 0; c < int(fields.size()); ++c) {
        const ExportColumn& coluna = colunas.at(c);
        writer.header(topo, c, coluna.title.isEmpty() ? dataSet.fieldDef(fields[size_t(c)]).name : coluna.title);
    }
    for (int row = 0; row < dataSet.recordCount(); ++row)
        for (int c = 0; c < int(fields.size()); ++c) {
            const int index = fields[size_t(c)];
            const QVariant value = dataSet.value(row, index);
            // Asked before the null test in writeCell, so it can supply a text for a null value
            // too. A text it gives is written as text, even for a numeric or date field.
            if (opcoes.valorCelula) {
                if (const auto texto = opcoes.valorCelula(dataSet.fieldDef(index).name, value)) {
                    if (!texto->isEmpty())
                        writer.text(topo + row + 1, c, *texto);
                    continue;
                }
            }
            writeCell(writer, topo + row + 1, c, dataSet.fieldDef(index), value, formatar);
        }
    writer.fitColumns();

    // release() comes first because the close frees the workbook even when it fails; leaving it to
    // the unique_ptr would close it twice.
    const lxw_error error = xlsx::workbook_close(workbook.release());
    if (error != LXW_NO_ERROR)
        throw ExportError(QString::fromUtf8(xlsx::lxw_strerror(error)));
}

}  // namespace

QString LetraColunaExcel(int coluna)
{
    if (coluna <= 0)
        coluna = 1;
    if (coluna >= 256)
        return QStringLiteral("IV");
    const auto letra = [](int n) { return QString(QChar(u'A' + n - 1)); };
    if (coluna <= 26)
        return letra(coluna);
    // Multiples of 26 end in Z and borrow one from the first letter: 52 gives 52 / 26 - 1 = 1,
    // "AZ". Others divide directly: 28 gives 1 and 2, "AB". Numbers up to 26 have already
    // returned, so the first letter is never below A.
    if (coluna % 26 == 0)
        return letra(coluna / 26 - 1) + u'Z';
    return letra(coluna / 26) + letra(coluna % 26);
}

void GravarPlanilhaLinhas(const QString& arquivo, const QList<QStringList>& linhas)
{
    WorkbookPtr workbook = novaPlanilha(arquivo);
    lxw_worksheet* sheet = xlsx::workbook_add_worksheet(workbook.get(), "Plan1");
    for (int row = 0; row < linhas.size(); ++row)
        for (int c = 0; c < linhas.at(row).size(); ++c) {
            const QString& texto = linhas.at(row).at(c);
            // An empty text is skipped but its column still counts, so later texts stay in place.
            // Rows may differ in length.
            if (texto.isEmpty())
                continue;
            const lxw_error error = xlsx::worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(c),
                                                                 texto.toUtf8().constData(), nullptr);
            if (error != LXW_NO_ERROR)
                throw ExportError(QString::fromUtf8(xlsx::lxw_strerror(error)));
        }
    const lxw_error error = xlsx::workbook_close(workbook.release());
    if (error != LXW_NO_ERROR)
        throw ExportError(QString::fromUtf8(xlsx::lxw_strerror(error)));
}

void GravarPlanilhaValores(const QString& arquivo, const QList<QVariantList>& linhas)
{
    // The longest row sets the size of the writer's width list, which must cover each column
    // written below.
    int colunas = 0;
    for (const QVariantList& l : linhas)
        colunas = std::max(colunas, int(l.size()));
    WorkbookPtr workbook = novaPlanilha(arquivo);
    lxw_worksheet* sheet = xlsx::workbook_add_worksheet(workbook.get(), "Plan1");
    {
        SheetWriter writer(workbook.get(), sheet, colunas);
        lxw_format* numero = writer.numberFormat("#,##0.00##");
        for (int row = 0; row < linhas.size(); ++row)
            for (int c = 0; c < linhas.at(row).size(); ++c) {
                const QVariant& v = linhas.at(row).at(c);
                if (!v.isValid() || v.isNull())
                    continue;
                switch (v.typeId()) {
                case QMetaType::Double:
                case QMetaType::Float:
                    // Measured with two decimals plus 2 spare characters: 1234.5 gives "1234.50",
                    // 7 + 2 = 9.
                    writer.number(row, c, v.toDouble(), numero, int(QString::number(v.toDouble(), 'f', 2).size()) + 2);
                    break;
                case QMetaType::QDate:
                    writer.dateTime(row, c, v.toDate(), QTime());
                    break;
                case QMetaType::QDateTime:
                    if (v.toDateTime().isValid())
                        writer.dateTime(row, c, v.toDateTime().date(), v.toDateTime().time());
                    break;
                // Integers land here as well, so 5 is written as the text "5" and not as a number
                // cell.
                default:
                    if (!v.toString().isEmpty())
                        writer.text(row, c, v.toString());
                }
            }
        writer.fitColumns();
    }
    const lxw_error error = xlsx::workbook_close(workbook.release());
    if (error != LXW_NO_ERROR)
        throw ExportError(QString::fromUtf8(xlsx::lxw_strerror(error)));
}

void GravarPlanilha(const db::DataSet& dataSet, const QList<ExportColumn>& colunas, const QString& caminho,
                    bool formatar, const OpcoesPlanilha& opcoes)
{
    exportRows(dataSet, colunas, caminho, formatar, {}, opcoes);
}

QString ArquivoPlanilha(const QString& arquivo)
{
    QString base = arquivo;
    // The comparison ignores case: "lista.XLS" becomes "lista.xlsx". The break takes off one
    // extension at most, so "a.xls.xlsx" keeps its inner ".xls".
    for (const QLatin1String extension : {QLatin1String(".xlsx"), QLatin1String(".xls")})
        if (base.endsWith(extension, Qt::CaseInsensitive)) {
            base.chop(extension.size());
            break;
        }
    return base + QStringLiteral(".xlsx");
}

bool ExportarExcel(const db::DataSet& dataSet, const QList<ExportColumn>& colunas, const QString& arquivo,
                   bool formatar, const QStringList& cabecalho)
{
    const QString path = ArquivoPlanilha(arquivo);
    // Only the writing is guarded. The opener runs after this block, so an exception from it
    // reaches the caller and is not reported as a failed export.
    try {
        exportRows(dataSet, colunas, path, formatar, cabecalho);
    } catch (const std::exception& e) {
        MessageService::information(applicationTitle(),
                                    QStringLiteral("Um erro ocorreu!\nDescrição do erro:\n") +
                                        QString::fromUtf8(e.what()));
        return false;
    }
    // An empty opener means open nothing; calling it would throw.
    if (opener())
        opener()(path);
    return true;
}

bool ExportarExcel(const db::DataSet& dataSet, const QString& arquivo, bool formatar)
{
    QList<ExportColumn> colunas;
    for (int i = 0; i < dataSet.fieldCount(); ++i)
        colunas.append({dataSet.fieldDef(i).name, QString()});
    return ExportarExcel(dataSet, colunas, arquivo, formatar);
}

bool ExportarExcel(const db::DataSetModel& model, const QString& arquivo, bool formatar,
                   const QStringList& cabecalho)
{
    // Without a data set there is nothing to dereference below, so a default-made one takes the
    // usual route through the other overload.
    if (!model.dataSet())
        return ExportarExcel(db::DataSet(), arquivo, formatar);
    QList<ExportColumn> colunas;
    // Follows the model's column order. A column with an empty header falls back to the field name
    // in exportRows.
    for (int c = 0; c < model.columnCount(); ++c)
        colunas.append({model.fieldNameAt(c), model.headerData(c, Qt::Horizontal).toString()});
    return ExportarExcel(*model.dataSet(), colunas, arquivo, formatar, cabecalho);
}

void setSpreadsheetOpener(SpreadsheetOpener newOpener)
{
    opener() = std::move(newOpener);
}

void restoreDefaultSpreadsheetOpener()
{
    opener() = openWithDesktop;
}

}  // namespace kv
