#pragma once

#include "common/FiscalBase.h"
#include "platform/ParadoxTable.h"

#include <QString>

#include <memory>

namespace kv {

// The fiscal base's tables of the state ICMS return: the interstate summary
// ("GI" + name part, in the caller's folder under the fiscal folder, seeded
// with the 27 states), the quarterly remittance texts "RTend" (one row per
// state), the company's GIA apuration lines "Icm1" + company (24 lines a
// month, the missing ones added at each first open), the DIPAM scratch table
// "GIATmp", the municipality codes "Mua" (reloaded from the data folder's
// Fiscal/Mua.Txt while it holds fewer than 645 rows), and the DIPI return's
// and the other tax values' tables. The apuration, scratch
// and municipality tables answer false without a message on failure.
class FiscalGiaTables {
public:
    static FiscalGiaTables& instance();

    // pasta: a folder under the fiscal folder ("2011"); the table is tested
    // for, created and opened there. Both kept as the ones last opened.
    bool AbrirArquivoGuiaIcms(int modo, const QString& parte = {}, const QString& pasta = {});
    bool AbrirArquivoRemessaTrimestral(int modo) { return remessa_->Abrir(modo); }
    bool AbrirArquivoGiaIcms(int modo) { return apuracao_->Abrir(modo); }
    bool AbrirArquivoGiaTemporario(int modo) { return temporario_->Abrir(modo); }
    // The company's GIA legislation table of the working year ("Gia" +
    // company, in its layout): an older one is converted, its rows kept;
    // a new one starts as a copy of the base table Fiscal/Gia.Db (codes,
    // occurrences and legal grounds, every monthly value 0 and both flags
    // false), empty without it. Failures answer false without a message.
    bool AbrirArquivoLegislacaoGia(int modo) { return legislacao_->Abrir(modo); }
    bool AbrirArquivoMunicipiosSP(int modo) { return municipios_->Abrir(modo); }
    // The DIPI return's invoices ("DIP" + prefixo + parte) and items ("DII"
    // + prefixo + parte), and the other tax values ("IO" + parte1 + parte2),
    // in the caller's folder under the fiscal folder, as GuiaIcms.
    bool AbrirArquivoDipiPedido(int modo, const QString& prefixo = {}, const QString& parte = {},
                                const QString& pasta = {});
    bool AbrirArquivoDipiItem(int modo, const QString& prefixo = {}, const QString& parte = {},
                              const QString& pasta = {});
    bool AbrirArquivoOutrosValores(int modo, const QString& parte1 = {}, const QString& parte2 = {},
                                   const QString& pasta = {});

    TabelaFiscal& guiaIcms() { return *guia_; }
    TabelaFiscal& remessaTrimestral() { return *remessa_; }
    TabelaFiscal& giaIcms() { return *apuracao_; }
    TabelaFiscal& giaTemporario() { return *temporario_; }
    TabelaFiscal& legislacaoGia() { return *legislacao_; }
    TabelaFiscal& municipiosSP() { return *municipios_; }
    TabelaFiscal& dipiPedido() { return *dipiPedido_; }
    TabelaFiscal& dipiItem() { return *dipiItem_; }
    TabelaFiscal& outrosValores() { return *outrosValores_; }

    // Adds the 24 apuration lines of every month that the open table lacks,
    // with value 0 and the current company.
    static void IncluirCodigosGiaIcms(paradox::ParadoxTable& t);
    // Empties the municipality table (open exclusive) and loads the data
    // folder's Fiscal/Mua.Txt into it: code in characters 1-4, name in 6-45.
    // A line whose code is not four digits, or without a name, is named with
    // its field and nothing changes (false).
    static bool CarregarMunicipiosSP(paradox::ParadoxTable& t);

private:
    FiscalGiaTables();

    std::unique_ptr<TabelaFiscal> guia_;
    std::unique_ptr<TabelaFiscal> remessa_;
    std::unique_ptr<TabelaFiscal> apuracao_;
    std::unique_ptr<TabelaFiscal> temporario_;
    std::unique_ptr<TabelaFiscal> legislacao_;
    std::unique_ptr<TabelaFiscal> municipios_;
    QString parteGuia_;
    QString pastaGuia_;
    std::unique_ptr<TabelaFiscal> dipiPedido_;
    std::unique_ptr<TabelaFiscal> dipiItem_;
    std::unique_ptr<TabelaFiscal> outrosValores_;
    // Name and folder of each table taking them from its caller.
    struct NomeDoChamador {
        QString nome;
        QString pasta;
    };
    NomeDoChamador nomeDipiPedido_, nomeDipiItem_, nomeOutrosValores_;
};

}  // namespace kv
