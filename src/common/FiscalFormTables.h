#pragma once

#include "common/FiscalBase.h"
#include "platform/ParadoxTable.h"

#include <QList>

#include <memory>

namespace kv {

// The fiscal base's tables of tax forms and settings, one file each for
// every company and year in the fiscal folder: the GARE and DARF forms
// ("Gare", "darf"), emptied whenever they are opened afresh (a table another
// holder keeps cannot be emptied: false, without a message, as for any
// failure of theirs); the books' page numbering "CtlPag" (one row per company
// and year) and the accounting export layout "ExpLay" (a new one holds the
// default row). Each is opened by the protocol of TabelaFiscal.
class FiscalFormTables {
public:
    static FiscalFormTables& instance();

    bool AbrirArquivoGare(int modo) { return gare_->Abrir(modo); }
    bool AbrirArquivoDarf(int modo) { return darf_->Abrir(modo); }
    bool AbrirArquivoNumeracaoPaginas(int modo) { return paginas_->Abrir(modo); }
    bool AbrirArquivoLayoutContabil(int modo) { return layout_->Abrir(modo); }

    TabelaFiscal& gare() { return *gare_; }
    TabelaFiscal& darf() { return *darf_; }
    TabelaFiscal& numeracaoPaginas() { return *paginas_; }
    TabelaFiscal& layoutContabil() { return *layout_; }

    static QList<paradox::FieldDef> estruturaGare();

private:
    FiscalFormTables();

    std::unique_ptr<TabelaFiscal> gare_;
    std::unique_ptr<TabelaFiscal> darf_;
    std::unique_ptr<TabelaFiscal> paginas_;
    std::unique_ptr<TabelaFiscal> layout_;
};

}  // namespace kv
