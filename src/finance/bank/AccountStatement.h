#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bank {

// The statement of one bank account over a period: which movements it
// lists (by the kind of date and the pending option chosen), the cleared
// balance before the period and the lines of its two layouts, the summary
// ("RESUMIDO") and the detailed one ("DETALHADO"), with their running
// balance, pending totals, "Saldo Disponivel" and "Saldo Real". Amounts are
// exact throughout.
class AccountStatement {
public:
    enum class TipoData { Pagamento, Compensacao };
    // "Inclui Pendentes do Período", "Inclui Todos os Pendentes",
    // "Sem Pendentes", "Somente os Pendentes  " (for "Pagamento" only).
    enum class Pendentes { DoPeriodo, Todos, Sem, Somente };
    enum class Ordem { Data, Documento, Valor };

    struct Filtro {
        int conta = 0;  // CT_REGISTRO
        QDate inicio;
        QDate fim;
        TipoData tipoData = TipoData::Compensacao;
        Pendentes pendentes = Pendentes::DoPeriodo;
        Ordem ordem = Ordem::Data;
        QString documentoInicial;
        QString documentoFinal;
        Decimal valorInicial;
        Decimal valorFinal;
    };

    struct Movimento {
        int registro = 0;
        QString tipo;  // 'D' in, 'C' out
        QString historico;
        QString documento;
        QDate lancamento;
        QDate efetiva;  // null while pending
        QString efetivado;
        QString origem;
        Decimal valor;
    };

    // A title line under a detailed row: what the movement paid.
    struct LinhaTitulo {
        QString doc;
        QString empresa;
        QString historico;  // the party's trade name
        QString descricao;
        QString contaContabil;
        QString tipo;  // TP_DESCRICAO
        Decimal valor;
    };

    struct Linha {
        Movimento movimento;
        bool destaque = false;             // not cleared by the end date: bold italic
        bool segundaDataEmBranco = false;  // cleared after the end date
        Decimal saldo;                     // running balance, or 0 where the layout shows 0
        QList<LinhaTitulo> titulos;        // detailed layout only
    };

    struct Totais {
        Decimal creditos;
        Decimal debitos;
        int quantidadeCreditos = 0;
        int quantidadeDebitos = 0;
    };

    struct Extrato {
        Decimal saldoAnterior;
        QList<Linha> linhas;
        Totais pendentes;
        Decimal saldoDisponivel;
        Decimal saldoReal;
    };

    // The movements the filter selects, in its order. Throws db::DatabaseError.
    static QList<Movimento> movimentos(const Filtro& filtro);
    // The pending totals of a "Compensação" statement (zero for "Pagamento"):
    // movements entered in the period that are pending, or cleared after its end.
    static Totais pendentesDoPeriodo(const Filtro& filtro);
    // The cleared balance at the start of the date (SP_SALDOCOMPENSADO).
    static Decimal saldoAnterior(int conta, const QDate& data);

    static Extrato resumido(const Filtro& filtro);
    static Extrato detalhado(const Filtro& filtro);

    // Whether the movement counts as cleared by the end date.
    static bool compensadoAte(const Movimento& m, const QDate& fim);
};

}  // namespace kv::finance::bank
