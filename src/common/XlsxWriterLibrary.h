#pragma once

#include <xlsxwriter.h>

// The workbook library's functions the spreadsheet export calls, reached
// through a library opened on first use (kv::SharedLibrary) instead of
// linked: only an export writes a workbook, and the library with its zip
// dependencies was loaded by every start. Each has the library's own
// meaning; each throws std::runtime_error when the library cannot be opened.
namespace kv::xlsx {

lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options);
lxw_error workbook_close(lxw_workbook* workbook);
lxw_format* workbook_add_format(lxw_workbook* workbook);
lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname);
lxw_error worksheet_write_string(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const char* text,
                                 lxw_format* format);
lxw_error worksheet_write_number(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, double number,
                                 lxw_format* format);
lxw_error worksheet_write_boolean(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, int value,
                                  lxw_format* format);
lxw_error worksheet_write_datetime(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, lxw_datetime* datetime,
                                   lxw_format* format);
lxw_error worksheet_set_column(lxw_worksheet* sheet, lxw_col_t first, lxw_col_t last, double width,
                               lxw_format* format);
void format_set_bold(lxw_format* format);
void format_set_num_format(lxw_format* format, const char* code);
char* lxw_strerror(lxw_error error);

}  // namespace kv::xlsx
