/*
 * Forwards a set of workbook calls to libxlsxwriter without linking against it. Each wrapper
 * carries the name and signature of a library function, asks `resolve` for that function's address
 * on its first call, keeps the address in a static of its own and passes its arguments on
 * unchanged. Only the types come from the library's header, so the calls need the shared object at
 * run time and not at link time.
 */
#include "common/XlsxWriterLibrary.h"

#include "platform/SharedLibrary.h"

namespace kv::xlsx {

namespace {

// The function `name`, of the type F its header declares, looked up once
// per function by the caller's own static.
template <typename F> F resolve(const char* name)
{
    // A static in a template exists once per type F, so functions of different types each have a
    // library object here. It is built on the first call; if that throws, the static stays unset
    // and the next call tries again.
    static SharedLibrary library("libxlsxwriter.so.4");
    return library.required<F>(name);
}

}  // namespace

lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options)
{
    // The leading `::` names the library's own declaration and not this wrapper. `decltype` never
    // evaluates it, so no link to the symbol arises. The compiler cannot compare the quoted name
    // with the type: both must name the same function.
    static const auto f = resolve<decltype(&::workbook_new_opt)>("workbook_new_opt");
    return f(filename, options);
}

lxw_error workbook_close(lxw_workbook* workbook)
{
    static const auto f = resolve<decltype(&::workbook_close)>("workbook_close");
    return f(workbook);
}

lxw_format* workbook_add_format(lxw_workbook* workbook)
{
    static const auto f = resolve<decltype(&::workbook_add_format)>("workbook_add_format");
    return f(workbook);
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{
    static const auto f = resolve<decltype(&::workbook_add_worksheet)>("workbook_add_worksheet");
    return f(workbook, sheetname);
}

lxw_error worksheet_write_string(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const char* text,
                                 lxw_format* format)
{
    static const auto f = resolve<decltype(&::worksheet_write_string)>("worksheet_write_string");
    return f(sheet, row, col, text, format);
}

lxw_error worksheet_write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format)
{
    static const auto f = resolve<decltype(&::worksheet_write_number)>("worksheet_write_number");
    return f(sheet, row, col, number, format);
}

lxw_error worksheet_write_boolean(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, int value,
                                  lxw_format* format)
{
    static const auto f = resolve<decltype(&::worksheet_write_boolean)>("worksheet_write_boolean");
    return f(sheet, row, col, value, format);
}

lxw_error worksheet_write_datetime(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, lxw_datetime* datetime,
                                   lxw_format* format)
{
    static const auto f = resolve<decltype(&::worksheet_write_datetime)>("worksheet_write_datetime");
    return f(sheet, row, col, datetime, format);
}

lxw_error worksheet_set_column(lxw_worksheet* sheet, lxw_col_t first, lxw_col_t last, double width,
                               lxw_format* format)
{
    static const auto f = resolve<decltype(&::worksheet_set_column)>("worksheet_set_column");
    return f(sheet, first, last, width, format);
}

void format_set_bold(lxw_format* format)
{
    static const auto f = resolve<decltype(&::format_set_bold)>("format_set_bold");
    f(format);
}

void format_set_num_format(lxw_format* format, const char* code)
{
    static const auto f = resolve<decltype(&::format_set_num_format)>("format_set_num_format");
    f(format, code);
}

char* lxw_strerror(lxw_error error)
{
    // The text of an error comes from the library too, so even this call may have to open it
    // first.
    static const auto f = resolve<decltype(&::lxw_strerror)>("lxw_strerror");
    return f(error);
}

}  // namespace kv::xlsx
