#pragma once

#include "ui/FilterListKinds.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::sales {

// "Detalhamento do Faturamento": the report types, orders and statuses by
// their index in the form's lists (-1: nothing chosen).
enum class TipoRelatorioFaturamento { Sintetico = 0, AnaliticoNF = 1, AnaliticoItens = 2, ResumoImpostos = 3, Detalhamento = 4 };
enum class OrdemFaturamento { Emissao = 0, Descricao = 1, ABC = 2, Valores = 3 };

// The grouping boxes that exclude one another.
enum class AgrupamentoFaturamento { Cliente, Vendedor, Operacao, CFOP, Produto };

// One grouping dimension of the catalogue: its name and the columns of the
// report view that hold its code and its description.
struct TFiltro {
    QString NomeGrupo;
    QString CampoCodigo;
    QString CampoDescricao;
};
// Operação, Cliente, Vendedor, CFOP, in that order.
const QList<TFiltro>& catalogoGrupos();

// A check box of the form: ticked and enabled.
struct Caixa {
    bool marcada = false;
    bool habilitada = true;
};

// A list frame of the form: its lines ("code - description"), the lines
// highlighted, its kind and its caption.
struct ListaFiltro {
    QStringList linhas;
    QList<int> selecionadas;
    ui::TTipPes tipo = ui::TTipPes::Empresa;
    QString legenda;
};

// Everything the filter form shows, as plain values: the form copies its
// widgets into it and back, and the rules below work on it alone.
struct BillingDetailFilter {
    int tipoRel = 1;
    int ordem = 0;
    int situacao = 0;  // "Emitidas", "Canceladas", "Todas"
    int clienteFornecedor = -1;
    int produto = 0;         // "Produto", "Serviço"
    int filtroProduto = -1;  // "Class. Fiscal", "Grupo"
    bool saidas = true;
    bool entradas = false;
    bool romaneio = false;
    bool atividade = false;
    bool somenteCanceladas = false;
    QString dataInicial, dataFinal;  // as typed, dd/mm/yyyy
    QString mensagem;
    int vias = 1;
    bool visualizar = true;

    Caixa cliente, vendedor, operacao, cfop, produtoAgrupado{false, false}, uf, ufPrimeiro;
    bool painelAgrupamento = true;
    QString legendaAgruparCliente = QStringLiteral("Cliente");
    // The state kept when UF is ticked; the lookup is enabled only then.
    QString estado;
    bool estadoHabilitado = false;

    // The panel of the operation, product and seller lists, enabled unless
    // both directions are chosen; "Entrada"/"Saída" shown only then.
    bool painelListas = true;
    bool opcoesOperacaoVisiveis = true;
    bool grupoOperacaoHabilitado = true;

    ListaFiltro empresas{{}, {}, ui::TTipPes::Empresa, QStringLiteral(" Empresa ")};
    ListaFiltro cfops{{}, {}, ui::TTipPes::CFOP, QStringLiteral(" CFOP ")};
    ListaFiltro clientes{{}, {}, ui::TTipPes::Cliente, QStringLiteral(" Clientes ")};
    ListaFiltro operacoes{{}, {}, ui::TTipPes::OperSaida2, QStringLiteral(" Operação ")};
    ListaFiltro produtos{{}, {}, ui::TTipPes::Produto, QStringLiteral(" Produtos ")};
    ListaFiltro vendedores{{}, {}, ui::TTipPes::Vendedor, QStringLiteral(" Vendedor ")};
    ListaFiltro tiposProduto{{}, {}, ui::TTipPes::TipoDeProduto,
                             QStringLiteral(" Tipo de Produto (Código Acesso 2) ")};
    ListaFiltro divisoes{{}, {}, ui::TTipPes::DivisaoProduto, QStringLiteral(" Divisão (Código Acesso 3) ")};

    // The dimension ticked (at most one), by its catalogue name.
    QStringList gruposSelecionados;

    TipoRelatorioFaturamento tipo() const { return TipoRelatorioFaturamento(tipoRel); }
    bool tipoEscolhido() const { return tipoRel >= 0 && tipoRel <= 4; }
    bool algumAgrupamentoDeNota() const
    {
        return uf.marcada || cfop.marcada || operacao.marcada || cliente.marcada || vendedor.marcada;
    }
    bool fornecedores() const { return clienteFornecedor == 1; }
    Caixa& caixa(AgrupamentoFaturamento a);
    const Caixa& caixa(AgrupamentoFaturamento a) const;
    // The eight frames by their form names, in the order the state is saved.
    QList<QPair<QString, ListaFiltro*>> frames();
};

// The messages the rules show, each an error box.
inline constexpr const char* kAvisoDirecao = "Informe se Entrada ou Saída de notas!";
inline constexpr const char* kAvisoDirecaoComTipo =
    "Somente em relatórios Analítico NF e Sintético Sem Agrupar podem escolher Entrada e Saída !";
inline constexpr const char* kAvisoOrdem = "Não é possível impressão por essa ordem !";
inline constexpr const char* kAvisoData = "Data Inválida.";

// The rules by which the form's boxes enable, clear and tick one another.
// Each returns the messages to show, in order, having changed the state.
namespace BillingDetailRules {

QStringList aplicarTipo(BillingDetailFilter& f);
QStringList aplicarOrdem(BillingDetailFilter& f);
QStringList aplicarDirecao(BillingDetailFilter& f);
QStringList marcarAgrupamento(BillingDetailFilter& f, AgrupamentoFaturamento a, bool marcado);
QStringList marcarUf(BillingDetailFilter& f, bool marcado);
void aplicarClienteFornecedor(BillingDetailFilter& f);
void aplicarProduto(BillingDetailFilter& f);
void fecharFiltroProduto(BillingDetailFilter& f);
void sairFiltroProduto(BillingDetailFilter& f);

// The kinds and company filter of the frames' searches.
ui::TTipPes tipoBuscaCliente(const BillingDetailFilter& f);
ui::TTipPes tipoBuscaProduto(const BillingDetailFilter& f);
// The codes of the highlighted company lines joined by '","' (empty when
// none is highlighted, whatever the list holds).
QString empresasPesquisa(const BillingDetailFilter& f);

// A date edit's text: empty (only the mask) or a valid dd/mm/yyyy date.
bool dataAceita(const QString& texto);

}  // namespace BillingDetailRules

// The state kept per company in section "TfmRelFaturamentoGeral" of the
// suite's INI file, each key suffixed with the company code.
namespace BillingDetailState {

inline constexpr const char* kSecao = "TfmRelFaturamentoGeral";

// The form's start: the defaults, the saved keys read with their rules run
// as they are set, and the report-type rules; the messages shown meanwhile.
BillingDetailFilter abrir(const QString& empresa, QStringList* avisos = nullptr);
// The form's show: the grouping boxes restored, each with its rules.
QStringList restaurarAgrupamentos(BillingDetailFilter& f, const QString& empresa);
// The form's close: every key written.
void gravar(const BillingDetailFilter& f, const QString& empresa);

}  // namespace BillingDetailState

}  // namespace kv::sales
