#pragma once

#include "platform/Decimal.h"
#include "sales/ApprovalLevels.h"
#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The order portfolio: the orders of a company (or, at level 0, its quotes)
// as seen from one approval level, in one situation, within a date range and
// a selection range, with its counters, row colours and buttons.
namespace kv::sales {

// A level the user is attached to, with whether the user may approve at it.
struct OfferedLevel {
    ApprovalLevel nivel;
    bool aprovar = false;  // US_APROVAR of the user's first row for the level
};

struct PortfolioFilter {
    enum class Data { Emissao, Aprovado, Faturado };
    enum class Selecao { Pedido, Valor, Produto };
    enum class Situacao { Pendentes, Aprovados, Concluidos, Cancelados, Inativos, Todos };

    QString empresa;   // blank: every company
    QString vendedor;  // seller code; blank: any
    QString cliente;   // client reduced code; blank: any
    Data data = Data::Emissao;
    bool usarDatas = true;
    QDate inicial, final;
    Selecao selecao = Selecao::Pedido;
    QString inicialTexto, finalTexto;  // order numbers or product codes
    Decimal valorInicial, valorFinal;
    QString colunaProduto = QStringLiteral("PR_CODIGO");
    int nivel = 0;  // NV_NIVEL chosen; 0 lists quotes
    Situacao situacao = Situacao::Pendentes;
    int diasInativo = 0;  // CO_DIASINATIVO
    int usuario = 0;      // whose sellers restrict the list
};

// The statement pieces every query of a search shares.
struct PortfolioStatement {
    QString origem;  // FROM with its joins
    QStringList condicoes;
    QVariantMap parametros;
    QString ordem;
    QString lista() const;  // the list's SELECT
    QString contador(const QString& extra, const QString& contagem) const;
};

struct PortfolioCounters {
    int aprovados = 0, naoAprovados = 0, faturados = 0, total = 0;
    Decimal valorAprovados, valorNaoAprovados, valorFaturados;
};

// The twelve labels of the counters.
struct PortfolioTotals {
    QString qtdAprovados, qtdFaturados, qtdNaoAprovados, qtdTotal;
    QString vlrAprovados, vlrFaturados, vlrNaoAprovados, vlrTotal;
    QString pctAprovados, pctFaturados, pctNaoAprovados, pctTotal;
};

// Colours in the Windows form 0x00BBGGRR.
struct RowColours {
    quint32 fonte = 0;
    quint32 fundo = 0;
    friend bool operator==(const RowColours&, const RowColours&) = default;
};

inline constexpr quint32 kVerdeDinheiro = 0x00C0DCC0;
inline constexpr quint32 kCorPendente = 0x00CCFFFF;
inline constexpr quint32 kCorConcluido = 0x00FEF3C2;
inline constexpr quint32 kCorInativo = 0x00C7B7BB;
inline constexpr quint32 kVermelho = 0x000000FF;

struct PortfolioButtons {
    bool aprovar = false;
    QString legendaAprovar = QStringLiteral("Aprovar");
    bool cancelar = false;
    bool imprimir = false;
};

// What the portfolio keeps between uses, per company, in the module's INI.
struct PortfolioSettings {
    QString dataInicial;  // as typed; empty: none saved
    std::optional<int> nivel;
    bool ocultarProdutos = false;
    bool ocultarServicos = false;
};

class OrderPortfolio {
public:
    static PortfolioSettings lerPreferencias(const QString& empresa);
    static void gravarPreferencias(const QString& empresa, const PortfolioSettings& p);
    // CO_DIASINATIVO of the company's configuration row.
    static int diasInativo(const QString& empresa);

    // The levels of PEDIDOVENDAS_NIVEL the user is attached to, except kind
    // 'F', by NV_NIVEL.
    static QList<OfferedLevel> niveisDoUsuario(int usuario);

    // "Usuário sem permissão de consulta..." without any level offered,
    // "Informe o tipo de consulta a ser feita..." without one chosen.
    static std::optional<QString> verificarBusca(bool haNiveis, bool nivelEscolhido);

    // The final date less the inactivity days; none (an invalid date) when
    // the company has no inactivity days, and then no order is inactive.
    static QDate limiteInativo(const PortfolioFilter& filtro);

    static PortfolioStatement montar(const PortfolioFilter& filtro);
    static QList<OrderRow> listar(const PortfolioFilter& filtro);
    // The list's grid columns and their captions, in the grid's order.
    static QList<std::pair<QString, QString>> colunasDaLista();
    // Writes the list the filter gives to a workbook with the grid's columns
    // and formatting; false after the shared error message.
    static bool exportar(const PortfolioFilter& filtro, const QString& arquivo);
    static PortfolioCounters contar(const PortfolioFilter& filtro, int linhas);
    static PortfolioTotals totais(const PortfolioCounters& c);

    // Product items (below 10000) and service items (above) of an order.
    static QList<OrderRow> itens(int pvRegistro, bool servicos);

    static bool faturado(const OrderRow& pedido);
    static bool aprovado(const OrderRow& pedido);
    static bool cancelado(const OrderRow& pedido);

    static RowColours corDoPedido(const OrderRow& pedido, int nivelEscolhido, const QDate& limiteInativo,
                                  bool selecionado = false);
    static RowColours corDoItem(const OrderRow& pedido, const OrderRow& item, int nivelEscolhido,
                                bool selecionado = false);

    // Buttons over the selected order, the chosen level and the user's right
    // to approve ("Aprova Pedidos").
    static PortfolioButtons botoes(const OrderRow& pedido, int nivelEscolhido, bool aprovarNoNivel,
                                   bool direitoAprovar);

    // The date the approval and cancellation start with: today for an order
    // not approved, its approval date otherwise.
    static QDate dataDaAprovacao(const OrderRow& pedido, const QDate& hoje);
};

}  // namespace kv::sales
