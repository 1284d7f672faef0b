#pragma once

#include "common/FiscalBase.h"
#include "platform/ParadoxTable.h"

#include <QList>
#include <QString>

#include <memory>

namespace kv {

// The fiscal base's tables of tax forms and settings, one file each for
// every company and year in the fiscal folder: the GARE and DARF forms
// ("Gare", "darf"), emptied whenever they are opened afresh (a table another
// holder keeps cannot be emptied: false, without a message, as for any
// failure of theirs); the books' page numbering "CtlPag" (one row per company
// and year) and the accounting export layout "ExpLay" (a new one holds the
// default row); the CIAP assets and their reversals. Each is opened by the
// protocol of TabelaFiscal.
class FiscalFormTables {
public:
    static FiscalFormTables& instance();

    bool AbrirArquivoGare(int modo) { return gare_->Abrir(modo); }
    bool AbrirArquivoDarf(int modo) { return darf_->Abrir(modo); }
    bool AbrirArquivoNumeracaoPaginas(int modo) { return paginas_->Abrir(modo); }
    bool AbrirArquivoLayoutContabil(int modo) { return layout_->Abrir(modo); }
    // The CIAP assets ("CIAP" + parte) and their credit reversals ("EST" +
    // parte), the part kept as the one last opened. An old assets file is
    // converted with every asset keeping its number (the reversals point at
    // it); an old reversals file (without ESEvento or ESLcto) with its rows,
    // each marked ESLcto "U" and numbered anew, its work copy "ESTK" kept.
    bool AbrirArquivoCiap(int modo, const QString& parte = {});
    bool AbrirArquivoEstornoCiap(int modo, const QString& parte = {});

    TabelaFiscal& gare() { return *gare_; }
    TabelaFiscal& darf() { return *darf_; }
    TabelaFiscal& numeracaoPaginas() { return *paginas_; }
    TabelaFiscal& layoutContabil() { return *layout_; }
    TabelaFiscal& ciap() { return *ciap_; }
    TabelaFiscal& estornoCiap() { return *estorno_; }

    static QList<paradox::FieldDef> estruturaGare();
    static QList<paradox::FieldDef> estruturaCiap();
    static QList<paradox::FieldDef> estruturaEstornoCiap();

private:
    FiscalFormTables();

    std::unique_ptr<TabelaFiscal> gare_;
    std::unique_ptr<TabelaFiscal> darf_;
    std::unique_ptr<TabelaFiscal> paginas_;
    std::unique_ptr<TabelaFiscal> layout_;
    std::unique_ptr<TabelaFiscal> ciap_;
    std::unique_ptr<TabelaFiscal> estorno_;
    QString parteCiap_;
    QString parteEstorno_;
};

}  // namespace kv
