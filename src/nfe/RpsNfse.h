#pragma once

#include "nfe/NotaNfe.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace kv::nfe {

// What the invoice form hands the generation in NFS-e mode.
struct EntradasRps {
    QString RegimeEspecialTributacao;  // EM_REG_ESPECIAL_TRIBUT
    QString IncentivadorCultural;      // EM_INCENTIVADOR_CULTURAL
    QString OptanteSimplesNacional;    // "1", or "2" for CRT 3
    QString StatusRps = QStringLiteral("1");  // "2" for a cancelled invoice
    QString NaturezaOperacao;          // kept when no item decides it; blank: "1"
    QString NumeroSerieCertificado;    // the company's certificate serial
};

struct ItemServicoRps {
    QString Descricao;
    Decimal Quantidade;
    Decimal ValorUnitario;  // the item's total over its quantity
    Decimal ValorTotal;
};

// One provisional service receipt (RPS) of a saved service invoice, with
// the fields of the ABRASF standard the municipality turns into an NFS-e.
struct RpsNfse {
    QString Numero, Serie, Tipo = QStringLiteral("1");
    QDateTime DataEmissao;
    QString NaturezaOperacao, RegimeEspecialTributacao, IncentivadorCultural, OptanteSimplesNacional, Status;
    std::vector<ItemServicoRps> itens;
    Decimal ValorServicos, ValorDeducoes, ValorPis, ValorCofins, ValorInss, ValorIr, ValorCsll;
    QString IssRetido = QStringLiteral("2");
    Decimal OutrasRetencoes, DescontoCondicionado, DescontoIncondicionado;
    Decimal BaseCalculo, Aliquota, ValorIss, ValorIssRetido, ValorLiquidoNfse;
    QString ItemListaServico = QStringLiteral("01.07");
    QString CodigoTributacaoMunicipio, CodigoMunicipio, Discriminacao;
    QString PrestadorCnpj, PrestadorInscricaoMunicipal;
    QString TomadorCpfCnpj, TomadorInscricaoMunicipal, TomadorRazaoSocial;
    QString TomadorEndereco, TomadorNumero, TomadorComplemento, TomadorBairro, TomadorCodigoMunicipio, TomadorUF,
        TomadorCEP, TomadorTelefone, TomadorEmail;
};

// The ISS rates of a service product of the company: its own rate, the
// municipal one (0 when blank or missing) and whether it withholds ISS.
struct AliquotasIss {
    Decimal produto, municipal;
    bool retido = false;
};
AliquotasIss aliquotasIss(const QString& empresa, const QString& produto);

// The RPS of a read invoice: one service entry per item; the last item's
// rates decide the nature ("2" municipal rate, "1" product rate, "3" none)
// and the rate; ISS = base × rate ÷ 100, withheld when a withholding
// product's ISS adds up above zero.
RpsNfse montarRps(const NotaNfe& nota, const QString& empresa, const EntradasRps& e);

// The RPS as ABRASF XML (Rps/InfRps), amounts with a point and two places.
QString xmlRps(const RpsNfse& rps);

}  // namespace kv::nfe
