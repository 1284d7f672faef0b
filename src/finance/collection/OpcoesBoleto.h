#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/Decimal.h"

namespace kv::finance_collection {

// What the boleto issue form holds when its main button is pressed.
struct OpcoesBoleto {
    int TipoOperacao = 0;  // 0 print, 1 remittance, 2 test remittance
    bool remessa() const { return TipoOperacao == 1 || TipoOperacao == 2; }

    QString ClienteTexto;   // the client edit (reduced code)
    int Cliente = 0;        // its CFCODIGO
    int Tipo = 0;           // TP_REGISTRO of the type edit, 0 for none
    QString ContaTexto;     // the account edit (CT_CODIGO)
    int ContaRegistro = 0;  // CT_REGISTRO of the account shown
    QString ContaMostrada;  // the account's text beside the edit
    QString Carteira;
    QString Arquivo;  // the remittance file

    bool PorEmissao = false;       // dates on the issue date (else the due date)
    QDate DataInicial, DataFinal;  // null when not given

    bool ClienteEmite = true;
    bool Percentual = true;  // fine and interest as percentages
    QString Multa, Mora, Protesto;
    QString Mensagem;  // the message memo's text
    bool GeraRegistro = true;
    QString Flash;
    QString TextoDemonstrativo;
    bool ImprimeItens = true;
    QString LocalPagamento;
    int Instrucao1 = 0, Instrucao2 = 0;
    int Vias = 1;
    double Margem = 10;
    bool Visualizar = true;
    // The "Descontos" tab: two discounts with their limit dates, as a
    // percentage of the title or as an amount (bank 341's remittance).
    bool DescontoPercentual = true;
    Decimal Desconto1, Desconto2;
    QDate LimiteDesconto1, LimiteDesconto2;

    // Whether the message and demonstrative texts go on the boleto: always
    // when printing, with "Gera Registro" in the remittance modes.
    bool enviaMensagens() const { return TipoOperacao == 0 || GeraRegistro; }
};

// The options kept per workstation in section FRMPrintBoleto of KVMARLO.INI.
namespace OpcoesBoletoIni {
inline constexpr const char* kSecao = "FRMPrintBoleto";
inline const QString kArquivo = QStringLiteral("KVMARLO.INI");
// Clears the texts, then loads the stored ones over `opcoes` (message lines 1
// to 6 joined by line breaks, payment place, demonstrative text, fine,
// interest, protest, the two instruction indexes, copies, margin and the
// three check boxes).
void Carregar(OpcoesBoleto& opcoes);
void Gravar(const OpcoesBoleto& opcoes);
// The folder part of the stored remittance file.
QString PastaArquivo();
}  // namespace OpcoesBoletoIni

// The collection instructions of the bank's two combos: 409 and 341 have
// their lists, any other bank only "00 - Sem instrução".
QStringList InstrucoesBanco(const QString& codigoBanco);

// The message memo's limits: the text of the refusal when the memo (with
// `linhas` lines) may not take another line for the bank and carteira, else
// empty.
QString LimiteLinhasMensagem(const QString& codigoBanco, const QString& carteira, int linhas);

}  // namespace kv::finance_collection
