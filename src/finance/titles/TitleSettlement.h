#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

namespace kv::db {
class StoredProcedure;
}

namespace kv::finance::titles {

// A settlement refused by a rule (not by the server): its text as the user
// reads it.
class SettlementRefused : public std::runtime_error {
public:
    explicit SettlementRefused(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    QString texto() const { return texto_; }

private:
    QString texto_;
};

// "Título N já está baixado." when the title of `tabela` is settled, empty
// otherwise (also when there is no such title).
QString jaBaixado(const QString& tabela, int registro);

// Whether the company configuration names a code in `coluna` (the interest,
// fine and discount expense or revenue: CO_JURDESPESA, CO_MULRECEITA, ...):
// set and not 0.
bool codigoConfigurado(const char* coluna);

// Locks the title's row of `tabela` (FORTITULOS, CLITITULOS) until the open
// unit of work ends, so that a second settlement of it waits and then finds
// it settled. Throws SettlementRefused "Título N não encontrado." or "Título
// N já está baixado.".
void travarEmAberto(const QString& tabela, int registro);

// The title reduced to the amount settled: its old value kept in
// TI_VLRORIGINAL, value and total less the difference (none when the amount
// covers it), and its lines spread over what is left by `rateio`
// (DESCPARCFORTIT, DESCPARCCLITIT).
void reduzirTitulo(const QString& tabela, const QString& rateio, int registro, const Decimal& valorTitulo,
                   const Decimal& valorBaixado);

// The title reduced the same way, its lines of `tabelaItens` (FORTITITENS,
// CLITITITENS) given the values the caller worked out (IT_REGISTRO and
// the line's new IT_VLRTOTAL) instead of the database's spread; each line
// keeps its first value in IT_VLRORIGINAL.
struct ValorDaLinha {
    int item = 0;
    Decimal valor;
};
void reduzirTituloNasLinhas(const QString& tabela, const QString& tabelaItens, int registro,
                            const Decimal& valorTitulo, const Decimal& valorBaixado,
                            const QList<ValorDaLinha>& linhas);

// What both settlement procedures take alike.
struct SettlementValues {
    QString empresa;
    int registro = 0;
    QDate dataBaixa;
    Decimal valorBaixado, juros, multa, desconto;
    int contaRegistro = 0;
    QString historico;
};
// Binds them: the title's value is the amount settled, no correction, the
// logged-in user.
void bindSettlement(db::StoredProcedure& procedimento, const SettlementValues& valores);

}  // namespace kv::finance::titles
