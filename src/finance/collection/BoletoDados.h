#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

#include "platform/Decimal.h"

namespace kv::finance_collection {

// Everything one boleto page shows: the record the boleto issue fills for
// each title and the page layout (TfrmBoletoprint) prints.
struct BoletoDados {
    QDate Vencimento;
    QString NomeBanco;
    QString Banco;  // the code with its digit, "033-7"
    QString Cedente;
    QString AgConta;
    QDate Data;
    QString NossoNumero;
    QString NroDocumento;
    QString Carteira;
    QString Instrucao;
    QString Cliente, Endereco, Numero, Complemento, Bairro, Cidade, Cep, Cnpj;
    QString LinhaDigit;
    QString CodigoBarra;
    QString CedenteBanco;
    Decimal VlrDocumento, VlrTitulo;
    std::optional<Decimal> VlrDesconto, VlrMulta;  // only when above 0
    QByteArray Imagem;                             // the bank's logo
    QString Conta;
    QString CedenteEndereco;
    QString CedenteCnpj;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");

    // The text values cut to the sizes the record keeps.
    void cortar();
};

// Digits of `digitos` put into a mask of 9s and literal characters, as
// 99.999.999/9999-99: digits beyond the mask are dropped, a short text
// leaves the rest of the mask out.
QString AplicarMascara(const QString& digitos, const QString& mascara);

}  // namespace kv::finance_collection
