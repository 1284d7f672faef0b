#pragma once

#include "finance/bank/MovementRefusal.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bank {

// The statement of movements of one account: the selection, the movements
// it reads, the joining of one document's title settlements of a day into
// one line, the balances by clearing or by payment date and the titles
// behind a line.
class MovementStatement {
public:
    enum class Selecao { Data, Identificador, Valor, Codigo, Registro };
    enum class Ordem { Pagamento, Compensacao };

    struct Filtro {
        int conta = 0;  // CT_REGISTRO
        QDate inicio;
        QDate fim;
        Ordem ordem = Ordem::Compensacao;
        bool soPendentes = true;  // "Pagamento" only
        Selecao selecao = Selecao::Data;
        QString textoInicial;
        QString textoFinal;
        Decimal numeroInicial;
        Decimal numeroFinal;
        int receita = 0;  // "Código": the revenue key, or
        int despesa = 0;  // the expense key
    };

    // One movement as the statement reads it.
    struct Movimento {
        int registro = 0;
        int conta = 0;
        QString tipo;  // "D" credit, "C" debit
        QString historico;
        QString documento;
        QDate efetiva;
        QDate lancamento;
        Decimal valor;
        QString efetivado;
        int tipoTitulo = 0;
        QString origem;
        QString chequeCancelado;
        QString transferencia;  // MB_TRANSF
    };

    // One line of the statement.
    struct Linha {
        QString documento;
        QDate lancamento;
        QDate efetiva;
        QString historico;
        int registro = 0;  // the first movement
        int conta = 0;
        Decimal valor;     // the sum over the movements joined
        QString tipo;
        QString efetivado;
        QString origem;
        int tipoTitulo = 0;
        QString credito;   // formatted, right-aligned
        QString debito;
        QString registros;  // every key, joined by ","
        QList<int> chaves() const;
    };

    struct SaldosCompensados {
        Decimal anterior;  // cleared before the start
        Decimal final;     // cleared up to the end
        Decimal atual;     // cleared up to today
    };
    struct SaldosPagamento {
        Decimal anterior;
        Decimal creditos;
        Decimal debitos;
        Decimal atual;
    };

    // Refuses what stops "&Localizar" before anything is read: no account
    // ("Conta não Encontrada."), a bad date ("Data Inválida."), the code
    // selection without a code found ("Código Inválido.").
    static void validar(const Filtro& filtro);
    static QList<Movimento> movimentos(const Filtro& filtro);
    // The lines of the movements in their order: a title settlement (origin
    // "B", no transfer number) with a document joins the line of the same
    // document, payment date and kind; then sorted by the order's date.
    static QList<Linha> carregarMovimento(const QList<Movimento>& movimentos, Ordem ordem);
    static QList<Linha> linhas(const Filtro& filtro) { return carregarMovimento(movimentos(filtro), filtro.ordem); }

    // Balances, read on the second connection. `hoje` is the current day.
    static SaldosCompensados saldosCompensados(int conta, const QDate& inicio, const QDate& fim, const QDate& hoje);
    static SaldosPagamento saldosPagamento(int conta, const QDate& inicio, const QDate& fim, const QDate& hoje);

    // A revenue ("Créditos") or expense code for the code selection, in the
    // code registry of the account's company; 0 when none.
    static int codigoSelecao(const QString& digitado, bool creditos, int conta);

    // The titles settled by a line (origin "B"): receivable for a credit,
    // payable for a debit; with a document, every settled title of that
    // notice or cheque on the line's account and day.
    struct Titulo {
        int registro = 0;
        QString duplicata;
        QDate emissao;
        QDate vencimento;
        QDate pagamento;
        QString tipo;  // TP_CODIGO
        Decimal valor;
        QString empresa;
        QString fantasia;
    };
    static QList<Titulo> titulos(const Linha& linha);
    struct Item {
        QString codigo;  // IT_RECEITA
        QString descricao;
        Decimal total;
    };
    // The items of a title: receivable for a credit line, payable otherwise.
    static QList<Item> itens(int titulo, bool receber);
};

}  // namespace kv::finance::bank
