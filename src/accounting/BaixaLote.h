#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>

#include <utility>

// What the settlement routines share: reading the source rows, and the entry
// of one run held until it closes, then checked and written as text records.
namespace kv::accounting {

class IntegracaoContabil;

// A column's amount (null or blank: 0) and its trimmed text (a column the
// row lacks reads empty).
Decimal ValorColuna(const QSqlRecord& r, const QString& coluna);
QString TextoColuna(const QSqlRecord& r, const QString& coluna);
// The title's own amount: its value less its interest and fine lines, with
// its discount lines given back (`configurados`: its lines of the three
// configured codes, keyed by `chave`). The title form keeps it in
// TI_VLRTOTAL, but the writers of documents store their value there, so it
// is worked out from the lines and an entry with interest still balances.
Decimal ValorProprioTitulo(const QSqlRecord& titulo, const QList<QSqlRecord>& configurados, const QString& chave,
                           int juros, int multa, int desconto);
// The rows of a statement with its values bound.
QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& parametros);
// "DDD.DDD" of an item's code columns (DS_COD1/DS_COD2 or RE_COD1/RE_COD2).
QString CodigoItem(const QSqlRecord& item, const QString& cod1, const QString& cod2);
// The records' bank code: the last BC_CODIGO of the row (the bank account's,
// after the party's) with three digits, "001" when blank or not a number.
QString CodigoBancoRegistro(const QSqlRecord& titulo);

// One side of an entry.
struct LinhaLancamento {
    bool debito = true;
    QString conta;
    Decimal valor;
    QString historico;
    QString documento;
    QDate data;
    // The record's other side: one blank instead of nothing.
    bool outroLadoBranco = false;
};

// The lines of one entry, held until the entry closes: written only when
// its debits equal its credits and every line names its account; else the
// log says so with both sums and the file is held back.
class LoteTexto {
public:
    explicit LoteTexto(IntegracaoContabil& run) : run_(run) {}
    void acrescentar(const LinhaLancamento& l) { linhas_ << l; }
    bool vazio() const;  // no line, or every line of 0
    void descartar() { linhas_.clear(); }
    // The lines as they stand, taken out (the worksheet prints them).
    QList<LinhaLancamento> retirar() { return std::exchange(linhas_, {}); }
    // Checks and writes the lines under the bank code `lote`; `registrarErro`
    // takes the log's message.
    template <class Registrar>
    void gravar(const QString& lote, Registrar registrarErro)
    {
        QString erro;
        gravarLinhas(lote, erro);
        if (!erro.isEmpty())
            registrarErro(erro);
    }

private:
    void gravarLinhas(const QString& lote, QString& erro);

    IntegracaoContabil& run_;
    QList<LinhaLancamento> linhas_;
};

}  // namespace kv::accounting
