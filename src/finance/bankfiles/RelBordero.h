#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// A title as the bordero prints it: from the supplier's account (bank,
// agency, account) for Modelo 01, the typed line for Modelo 02.
struct TituloBordero {
    int TI_REGISTRO = 0;
    QString FO_RAZAO, FO_CNPJ;
    QDate TI_DTAVENCIMENTO;
    Decimal TI_VLRTITULO;
    QString TI_CODBARRA;
    QString BC_CODIGO, CT_AGENCIA, CT_CONTA;  // the supplier account's
};
// The bordero's titles by key, in key order.
QList<TituloBordero> TitulosDoBordero(const QList<int>& chaves);

// "AUTORIZAÇÃO PARA PAGAMENTO DE COMPROMISSOS", A4 portrait, in one of its
// two layouts: Modelo 01 with the supplier accounts, Modelo 02 with the
// typed lines.
struct RelBordero {
    enum class Modelo { Conta, CodigoBarras };
    Modelo modelo = Modelo::Conta;
    QString SubTitulo;       // the title type's description
    QString EmpresaBordero;  // the company's title, under the signature line
    QString NomeBanco;       // the paying account's bank
    QString AgenciaConta;    // "AGENCIA: %s - C/C %s"
    QString NumeroBordero;
    QDate dataPagamento;
    QDate data = QDate::currentDate();

    // The authorisation sentence with the payment date (and number).
    QString TextoPagamento() const;
    static QString TextoAgenciaConta(const QString& agencia, const QString& conta, const QString& digito);

    ui::ReportDocument Documento(const QList<TituloBordero>& titulos) const;
};

}  // namespace kv::finance::bankfiles
