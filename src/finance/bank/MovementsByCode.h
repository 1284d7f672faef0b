#pragma once

#include "platform/Decimal.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace kv::finance::bank {

// "DESPESA POR MOVIMENTAÇÃO BANCÁRIA": the bank movements of a period
// totalled by the expense code, or the revenue code, each carries, in a
// summary ("[Sintético]", one line per code) or an analytic layout
// ("[Analítico]", one line per movement). Only the companies the logged-in
// user may work in are listed.
class MovementsByCode {
public:
    enum class Movimentos { Pendentes, Baixadas, Todas };
    enum class Data { Lancamento, Pagamento };
    enum class Grupo { Despesa, Receita };
    enum class Tipo { Sintetico, Analitico };

    struct Pedido {
        Movimentos movimentos = Movimentos::Todas;
        Data data = Data::Lancamento;
        QDate inicio;  // null: the first day of the current month
        QDate fim;     // null: today
        Grupo grupo = Grupo::Despesa;
        int codigo = 0;  // DS_REGISTRO or RE_REGISTRO found by the last lookup; 0 none
        QString codigoTexto;
        QString empresa;  // CECODEMP typed; empty: every company of the user
        int conta = 0;    // CT_REGISTRO; 0 none
        QString contaTexto;
        Tipo tipo = Tipo::Sintetico;
    };

    struct Linha {
        QString codigo;  // "001.002"; empty for a movement without a code of the kind
        QString descricao;
        int grupo = 0;
        QString documento;
        QDate lancamento;
        QString historico;
        Decimal valor;
    };

    struct Codigo {
        int registro = 0;
        QString descricao;
    };

    // A company typed that the user may not use.
    class EmpresaRecusada : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The choices that force each other: "Pendentes" forces "Lançamento",
    // "Pagamento" forces "Todas".
    static Data aoEscolherMovimentos(Movimentos m, Data atual);
    static Movimentos aoEscolherData(Data d, Movimentos atual);

    // The code as typed, group and item each zero-padded to three digits:
    // "1.2" is "001.002", blank is "000.000".
    static QString normalizarCodigo(const QString& texto);
    // The code ("001.002") among the expense or revenue codes; "000.000" and
    // unknown codes give none.
    static std::optional<Codigo> procurarCodigo(Grupo grupo, const QString& codigo);
    // The code ("001.002") of an expense or revenue key, as a search hands
    // the key back; none when no code has it.
    static std::optional<QString> codigoDoRegistro(Grupo grupo, int registro);

    struct Empresa {
        QString codigo;  // zero-padded to four digits
        QString fantasia;
        QString razao;
    };
    // The company of the typed code, any company; none when unknown.
    static std::optional<Empresa> empresa(const QString& codigo);

    // Throws EmpresaRecusada, db::DatabaseError.
    static QList<Linha> linhas(const Pedido& pedido);
    // The filter text of the heading ("Conta: 70 Despesa: 001.002 ...").
    static QString textoFiltro(const Pedido& pedido);
    // The period: an empty start is the first day of the current month, an
    // empty end today.
    static QDate inicioDe(const Pedido& pedido);
    static QDate fimDe(const Pedido& pedido);
};

}  // namespace kv::finance::bank
