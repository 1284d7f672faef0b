#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "platform/Decimal.h"

// Fixed-width records of the banks' collection files, described as tables of
// fields (first position, size, kind, where the value comes from) and written
// or read by one routine each, so that a bank's layout is data, not code.
namespace kv::finance_collection {

enum class TipoCampoCnab {
    Numerico,  // digits, zero-filled on the left
    Alfa,      // text, accents removed, upper case, blank-filled on the right
    Valor,     // an amount in cents, zero-filled (two implied decimals)
    Taxa,      // a rate with two implied decimals (same writing as Valor)
    Data8,     // DDMMAAAA, zeros for no date
    Data6,     // DDMMAA, zeros for no date
};

// The letters the layout tables write the commonest kinds with; a layout
// takes them into its own scope (`using tiposCnab::N;`).
namespace tiposCnab {
inline constexpr auto N = TipoCampoCnab::Numerico;
inline constexpr auto A = TipoCampoCnab::Alfa;
inline constexpr auto V = TipoCampoCnab::Valor;
}  // namespace tiposCnab

// One field: positions `inicio`..`inicio + tamanho - 1` (1-based). `fonte`
// names the value; a fonte beginning with "=" is the constant that follows
// it; an empty fonte leaves the field blank (Alfa) or zero (the others).
struct CampoCnab {
    int inicio;
    int tamanho;
    TipoCampoCnab tipo;
    const char* fonte;
    int fim() const { return inicio + tamanho - 1; }
};

using TabelaCnab = std::vector<CampoCnab>;

// The values of one record, by the names its table gives.
class ValoresCnab {
public:
    void texto(const QString& nome, const QString& valor) { textos_.insert(nome, valor); }
    void numero(const QString& nome, qint64 valor) { textos_.insert(nome, QString::number(valor)); }
    void valor(const QString& nome, const Decimal& valor) { valores_.insert(nome, valor); }
    void data(const QString& nome, const QDate& valor) { datas_.insert(nome, valor); }

    QString texto(const QString& nome) const { return textos_.value(nome); }
    Decimal valor(const QString& nome) const { return valores_.value(nome); }
    QDate data(const QString& nome) const { return datas_.value(nome); }
    bool tem(const QString& nome) const
    {
        return textos_.contains(nome) || valores_.contains(nome) || datas_.contains(nome);
    }
    // The values of `outros` added (theirs win on a name both have).
    void juntar(const ValoresCnab& outros)
    {
        textos_.insert(outros.textos_);
        valores_.insert(outros.valores_);
        datas_.insert(outros.datas_);
    }

private:
    QHash<QString, QString> textos_;
    QHash<QString, Decimal> valores_;
    QHash<QString, QDate> datas_;
};

// A value that does not fit its field (a number with more digits than the
// field, a negative amount, text where digits go): the record is refused
// instead of written with every later field shifted.
class CampoNaoCabe : public std::runtime_error {
public:
    CampoNaoCabe(const QString& campo, const QString& mensagem);
    const QString& campo() const { return campo_; }

private:
    QString campo_;
};

// A line of a bank's file that cannot be read: its number and why.
class LinhaInvalida : public std::runtime_error {
public:
    LinhaInvalida(int linha, const QString& mensagem);
    int linha() const { return linha_; }

private:
    int linha_;
};

// Text in the banks' character set: accents removed, upper case, and every
// character outside printable ASCII replaced by a blank.
QString TextoBanco(const QString& texto);

// The record of `tamanho` characters the table lays out from the values.
// Throws CampoNaoCabe naming the field.
QString EscreverRegistro(const TabelaCnab& tabela, int tamanho, const ValoresCnab& valores);

// The fields of one record read by the table: Alfa and Numerico as trimmed
// text, Valor and Taxa as amounts, Data8 and Data6 as dates (a null date for
// zeros). A record of another length, or a numeric field or date that is not
// one, throws LinhaInvalida naming the line and the field.
ValoresCnab LerRegistro(const TabelaCnab& tabela, int tamanho, const QString& registro, int linha);

// Every line of a bank's file of `tamanho` characters (the file not empty):
// else throws LinhaInvalida naming the first line that is not.
void ConferirTamanhoLinhas(const QStringList& linhas, int tamanho, const QString& banco);

// The table itself, checked once: fields in order, touching, covering
// 1..tamanho. Throws std::logic_error naming the first gap or overlap.
void VerificarTabela(const TabelaCnab& tabela, int tamanho, const char* nome);

}  // namespace kv::finance_collection
