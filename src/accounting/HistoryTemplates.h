#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The history templates of the accounting entries: template lines typed with
// tags ("<DATAVENC>", "<NDOCUMENTO>" ...) expanded with a title's data, and
// the re-flow of an entry's five history lines of 40 characters.
namespace kv::accounting {

enum class LadoHistorico { Pagar, Receber };

// The twenty templates of a configuration record (CODIGOS): five debit and
// five credit lines of each side.
struct ModelosHistorico {
    std::array<QString, 5> pagarDebito, pagarCredito, receberDebito, receberCredito;
};

// The template line linha (1 to 5) of the debit lines when debito, else of
// the credit lines when credito; empty otherwise.
QString ModeloHistorico(const ModelosHistorico& modelos, int linha, bool debito, bool credito, LadoHistorico lado);

// What the tags read of the title being written.
struct DadosHistorico {
    LadoHistorico lado = LadoHistorico::Pagar;
    QDate emissao, vencimento, baixa;
    QString duplicata;
    Decimal valorBaixado;
    QString registro;
    QString cheque;  // TI_CHEQUE of a payable title
    QString aviso;   // TI_AVISO of a receivable title
    // The item's description; none when no item query is open.
    std::optional<QString> descricaoItem;
    std::array<QString, 4> observacoes;
    QString portador;
    // The expense or revenue code's accounting history (DS_DESC2/RE_DESC2);
    // empty when no item query is open.
    QString historicoContabil;
    // The title was read without the columns only a template reads (the due
    // date, the observations, the bearer): they are empty here.
    bool semColunasDoModelo = false;
};

// The value of "<VALORBAIXADO>": "#,###,###,###,##0.00" with the given
// locale's separators (the workstation's).
QString ValorHistorico(const Decimal& valor, const QLocale& local = QLocale());

// The template with the first occurrence of each tag (without regard to case,
// in the tags' order) replaced, its first line feed and first carriage return
// removed and its leading blanks dropped.
QString MontarHistorico(const QString& modelo, const DadosHistorico& d, const QLocale& local = QLocale());

// Whether a history made from these templates for a title of `d` can read
// its item: a template names the item's description or its code's accounting
// history, or a template or one of the title's values could make such a tag
// up. When it cannot, the title's history is the same whatever its item.
bool HistoricoLeItem(const ModelosHistorico& modelos, const DadosHistorico& d);

// Whether a history made from these templates can read a title's issue or
// due date, observations or bearer: a template names one of their tags, or
// holds a "<"
// that begins no tag or a tag twice. When it cannot, those values reach a
// history only through a value put in that brings a "<" (ValoresTrazemTags).
bool HistoricoLeColunasDoModelo(const ModelosHistorico& modelos);

// Whether one of the values a template names beside the dates and the value
// (the document, the entry, the cheque or notice, the item's description and
// its code's history) brings a "<", and with it perhaps a tag.
bool ValoresTrazemTags(const DadosHistorico& d);

// Re-flows five history lines into at most five lines of 40 characters cut
// at blanks; a line of exactly 40 characters joins the next one without a
// blank (a word broken at the line's end joins up again).
std::array<QString, 5> AjustarLinhasHistorico(const std::array<QString, 5>& linhas);

}  // namespace kv::accounting
