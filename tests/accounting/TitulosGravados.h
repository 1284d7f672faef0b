#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <utility>

// The titles the accounting tests read, written as the program writes them:
// the title writers of the payables and receivables with their lines, and
// the settlement procedure for a settled one.
namespace kv::accounting::fixture {

struct LinhaTitulo {
    int codigo = 0;  // DS_REGISTRO or RE_REGISTRO
    Decimal valor;
    QString descricao;
};

struct TituloGravado {
    int registro = 0;  // TI_REGISTRO
    QString empresa = QStringLiteral("0001");
    int parte = 0;  // supplier or client
    int conta = 0;  // CT_REGISTRO of the bank account
    QString documento;  // the cheque of a payable, the notice of a receivable
    QString duplicata;  // "DUP<registro>" when empty
    QDate emissao;      // the settlement date when invalid
    QDate baixa;        // invalid: the title stays open
    QList<LinhaTitulo> linhas;
    std::array<QString, 4> observacoes;
    QString portador;
    // Codes whose lines reduce the title's value (the discount).
    QSet<int> redutores;
    // The cost-centre split of every line: per cost centre (DE_REGISTRO) its
    // share, as the writer splits a document's lines.
    QList<std::pair<int, Decimal>> rateio;
};

// Writes the title and its lines through the title writer and, with a
// settlement date, settles it on that date for its whole value through the
// settlement procedure. Fails the running test on an error.
void GravarTitulo(bool pagar, const TituloGravado& titulo);
// Settles an open title later, as the settlement of the finance module does:
// on `baixa`, for its value, through the title's account.
void BaixarTitulo(bool pagar, int registro, const QDate& baixa);

// A settlement as the settlement windows hand it to their services
// (PayableSettlement::baixar, ReceivableSettlement::baixar): the amount paid
// with its interest, fine and discount, the cheque or notice, and whether a
// shortfall becomes a remainder title.
struct BaixaServico {
    QDate data;
    const char* pago = "0";
    const char* juros = "0";
    const char* multa = "0";
    const char* desconto = "0";
    QString documento;  // cheque or notice
    bool gerarTitulos = false;
    int tipo = 0;  // TP_REGISTRO of the settlement type (payables); its code is "0001" + ...
    QString tipoCodigo;
};
// Settles an open title through its side's settlement service; fails the
// running test on a refusal or a database error.
void BaixarPeloServico(bool pagar, int registro, const BaixaServico& baixa);

// A line from its text value ("1000", "-3,5" is not taken: use ".").
LinhaTitulo Linha(int codigo, const char* valor, const QString& descricao = {});

// `bytes` against the golden file `nome` of tests/accounting/golden;
// KV_UPDATE_GOLDEN=1 writes it instead.
void CompararGolden(const QString& nome, const QByteArray& bytes);

// Layouts 1, 2 and 3 of types "Korvane" ("_c") and "Outros" ("_o"), each run
// by `rodar` (mode, type) to the text file `arquivo`, against the golden
// files `prefixo` + "layoutN_c.txt" and so on; then the worksheet's lines
// that `planilha` returns against `prefixo` + "planilha.txt".
void CompararLayouts(const QString& prefixo, const QString& arquivo,
                     const std::function<bool(int modo, const char* tipo)>& rodar,
                     const std::function<QStringList()>& planilha);

}  // namespace kv::accounting::fixture
