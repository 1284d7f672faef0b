#pragma once

#include "purchasing/PedidoCompra.h"
#include "purchasing/TSetaCampo.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>
#include <vector>

namespace kv::db {
class UnitOfWork;
}

namespace kv::purchasing {

// One row of the product or service view of the open order.
struct LinhaVisaoPedido {
    int OC_REGISTRO = 0;
    int IT_CODIGO = 0;
    QString IT_PRODUTO;
    QString IT_DESCRICAO;
    Decimal IT_QUANTIDADE;
    Decimal IT_VLRUNITARIO;
    Decimal IT_VLRTOTAL;
    Decimal IT_VLRIPI;  // products only
    QString OC_UNIDADE;
    int PR_REGISTRO = 0;
    QString OC_TIPO;
    QString PR_DESCRICAO;
    QString PR_UNDVENDA;
    int IT_ITEM = 0;
    int RQ_REGISTRO = 0;
    int IA_REGISTRO = 0;
    int RQ_NUMERO = 0;
    int DE_REGISTRO = 0;  // products only
    QString CHAVE;        // the product's code in the purchases column
};

// A save or delete the rules refuse, with the text the user reads; nothing
// was written.
class PedidoRecusado : public std::runtime_error {
public:
    explicit PedidoRecusado(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    QString texto() const { return texto_; }

private:
    QString texto_;
};

// The number typed for a new order was taken by another order between its
// check and the save: nothing of the save is stored; `sugestao` is the next
// free number.
class NumeroPedidoOcupado : public PedidoRecusado {
public:
    explicit NumeroPedidoOcupado(int sugestao)
        : PedidoRecusado(QStringLiteral("Numero já cadastrado...Poderíamos sugerir o numero: ") +
                         QString::number(sugestao)),
          sugestao_(sugestao)
    {
    }
    int sugestao() const { return sugestao_; }

private:
    int sugestao_;
};

// What a save did beyond storing the order: nothing a caller reads yet.
struct ResultadoGravacao {};

// How one save stores an order (see TDmPedidoCompra::Gravar).
struct GravacaoPedido {
    bool insercao = false;
    int numeroProposto = 0;
    int usuario = 0;
    // The company's automatic approval (AprovacaoAutomaticaDaEmpresa), read
    // by the caller before its unit of work opens.
    bool aprovacaoAutomatica = false;
};

// Whether the current company approves its orders as they are saved.
bool AprovacaoAutomaticaDaEmpresa();

// Stores `p` inside the caller's unit of work, as Gravar does but with the
// totals `p` carries, and gives it its key, number, status and user; the
// caller commits. For a job that saves orders of its own and shows none.
void GravarPedidoNaUnidade(db::UnitOfWork& work, PedidoCompra& p, const GravacaoPedido& gravacao);

// The data module of the purchase order: the open order with its items, the
// product and service views the order form shows, and the order's reads,
// save and delete. One shared instance: the form that needs it creates it
// when none exists and frees it; the shared reference clears itself.
//
// Reads run on the second connection; the save and the delete each write in
// one unit of work on the main connection.
class TDmPedidoCompra {
public:
    TDmPedidoCompra();
    ~TDmPedidoCompra();
    TDmPedidoCompra(const TDmPedidoCompra&) = delete;
    TDmPedidoCompra& operator=(const TDmPedidoCompra&) = delete;

    // The shared instance, or null.
    static TDmPedidoCompra* instancia();

    TSetaCampo campo;
    PedidoCompra pedido;
    bool aberto = false;
    std::vector<LinhaVisaoPedido> cdsProduto;
    std::vector<LinhaVisaoPedido> cdsServico;
    // The server's date and time as SP_DATASERVER last gave it.
    QDateTime dataServidor;

    // Runs SP_DATASERVER and keeps its DATA.
    QDateTime ExecutarDataServer();

    // Opens the order with that number (the first, should several share it);
    // false and closed when there is none.
    bool Abrir(int ocCodigo);
    // Reopens the order by its key (after a save).
    bool AbrirRegistro(int ocRegistro);
    void Fechar();
    // A new order in memory with the defaults of the current company.
    void NovoPedido();

    // Rebuild the views from the items of the open order.
    void InsereProduto();
    void InsereServico();

    // The highest number of the orders of existing companies, and of the
    // numbers drawn, plus one; 0 when there is none.
    static int ProximoNumeroPedido();

    // Stores the open order in one unit of work: a new order takes its key
    // from GEN_ORDCOMPRA and, when `insercao`, its number is drawn at the
    // save when it is 0 or the proposal `numeroProposto`; a typed number is
    // kept when free, and one taken meanwhile throws NumeroPedidoOcupado.
    // Status '0' on the first save, '1' whenever the company approves
    // automatically. The totals are made again from the items, and the views
    // are rebuilt after the commit. Throws PedidoRecusado or
    // db::DatabaseError; nothing is stored then.
    ResultadoGravacao Gravar(bool insercao, int numeroProposto, int usuario);

    // Deletes the open order in one unit of work: refused when an incoming
    // invoice received it; otherwise its product items' approvals go back to
    // 3 (order from a quotation) or 2, then the order and items are deleted.
    void Excluir(int usuario);

private:
    void preencherVisao(std::vector<LinhaVisaoPedido>& visao, const QString& tipo);
    bool abrirPor(const QString& condicao, const QVariantMap& params);
};

}  // namespace kv::purchasing
