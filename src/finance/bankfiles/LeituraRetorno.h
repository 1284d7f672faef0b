#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading the return files the banks send back for a payment file: which
// kind a file is, and what each of its lines says. No database here: the
// titles a line names are handed in.
namespace kv::finance::bankfiles {

enum class TipoRetorno {
    Itau,      // bank 341's CNAB 240 return
    Bradesco,  // bank 237's 500-position return
    Cnab240,   // any other bank's CNAB 240 return (033, 001)
};

// The kind of a return, always from its first line: "341" at 1-3 is bank
// 341; "0" at 1, "20" at 66-67 and "2" or "3" at 106 is bank 237 (the figure
// at 106 its processing type: 2 scheduling, 3 payment); anything else is a
// CNAB 240 return of another bank.
struct ReconhecimentoRetorno {
    TipoRetorno tipo = TipoRetorno::Cnab240;
    int tipoProcessamento = 0;  // bank 237 only
};
ReconhecimentoRetorno ReconhecerRetorno(const QString& primeiraLinha);
bool BancoArquivo(const QString& linha);
bool BancoBradesco(const QString& linha, int* tipoProcessamento = nullptr);
// A CNAB 240 file is a return when its header has "2" at 143.
bool ArquivoRetornoCnab240(const QString& primeiraLinha);

// Positions `de` to `ate` (from 1) of a line; short lines give what they have.
QString Posicoes(const QString& linha, int de, int ate);

// The title number field of a CNAB 240 detail line ("3" at 8) by its
// segment at 14: A 74-93, J 183-202, O 175-194, N 196-215; empty for other
// segments and other lines.
QString CampoTituloLinha(const QString& linha);

// The fields of a line read as numbers, dates and amounts. A field that is
// not what it should be throws RemessaErro naming the line (from 1) and the
// field, as the file cannot be trusted past it.
int NumeroTitulo(const QString& campo, int linha);  // blank: 0
QDate DataDDMMAAAA(const QString& campo, int linha, const QString& nome);
Decimal ValorCentavos(const QString& campo, int linha, const QString& nome);

// "00" "EFETIVADO", "BD" "AGENDADO " (with its blank), "RJ" "REJEITADO".
QString StatusItau(const QString& codigo);
// Bank 237: type 2 "AGENDADO " for every line; type 3 "EFETIVADO" for a
// detail line whose five codes (279-288) hold "BW", else "REJEITADO".
QString StatusBradesco(const QString& linha, int tipoProcessamento);
// The five occurrence codes of a bank-237 detail line (279-288), as written.
QStringList CodigosBradesco(const QString& linha);
// The five occurrence codes of a CNAB 240 line (231-240), as written.
QStringList CodigosCnab240(const QString& linha);

// A payable title as the return form reads it from the database.
struct TituloRetornoPagar {
    int TI_REGISTRO = 0;
    QString FO_CNPJ, FO_RAZAO;
    QDate TI_DTAVENCIMENTO;
    Decimal TI_VLRTITULO;
    int CT_REGISTRO = 0;
    int TP_PAGAMENTO = 0;
    QString TI_CODBARRA;
    int TP_REGISTRO = 0;
    QString TI_BAIXADO;
};
using TitulosRetorno = QHash<int, TituloRetornoPagar>;

// The payment kind's text of a title type: 1 to 9 by name, others empty.
QString TextoPagamentoRetorno(int tpPagamento);

// A grid row: what the bank said about one title, with the date and amount
// read from the line.
struct LinhaRetornoGrade {
    int TI_REGISTRO = 0;
    QString FO_CNPJ, FO_RAZAO;
    QDate TI_DTAVENCIMENTO;
    Decimal TI_VLRTITULO;
    QString TP_PAGAMENTO;
    QString STATUS;
    QString TI_CODBARRA;
    int linha = 0;  // of the file, from 1
};

// The title numbers the detail lines of a file name, in file order, each
// once: bank 341 by segment (CampoTituloLinha), bank 237 at 120-135.
QList<int> TitulosDoArquivo(const QStringList& linhas, TipoRetorno tipo);

// A line of bank 341 or 237 as a grid row; nothing for a line that is no
// detail or names no title (number 0 or less). `linha` is from 1.
std::optional<LinhaRetornoGrade> LerLinhaItau(const QString& texto, int linha, const TitulosRetorno& titulos);
std::optional<LinhaRetornoGrade> LerLinhaBradesco(const QString& texto, int linha, int tipoProcessamento,
                                                  const TitulosRetorno& titulos);

// What a line of another bank's CNAB 240 return says: its occurrences and,
// for a detail line whose codes say the payment was made ("00" or "03"),
// the title to settle with its date and amounts.
struct OcorrenciaRetorno {
    QString NomeEmpresa;
    QString Titulo;
    Decimal Valor;
    int Status = 0;  // 1 batch header, 2 segment J, 3 segment O, 4 segment A
    QString StatusText;
    QDate Vencimento;
};
struct PagamentoRetorno {
    int titulo = 0;
    QString nome;
    int status = 0;
    QDate data;
    Decimal valorBaixado, valorTitulo;
    int linha = 0;
};
struct LinhaCnab240Lida {
    QList<OcorrenciaRetorno> ocorrencias;
    std::optional<PagamentoRetorno> pagamento;
};
LinhaCnab240Lida LerLinhaCnab240(const QString& texto, int linha);

}  // namespace kv::finance::bankfiles
