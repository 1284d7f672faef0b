#pragma once

#include "common/EmailContacts.h"
#include "ui/ReportDocument.h"

namespace kv::finance_collection {

// "Relação de Log - Email": the rows of the e-mail log window (company,
// code, name, message) on A4 pages, printed also when empty.
class RelLogEmail {
public:
    static ui::ReportDocument Documento(const LogEmail& log);
};

}  // namespace kv::finance_collection
