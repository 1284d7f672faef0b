#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kv::finance::payables {

// What the payables report launcher hands its reports: the report kind, the
// date that orders and limits them, the period or register range, the one
// filter, the options and the companies.
struct PayablesReportFilter {
    enum class Kind { Simplificado, Completo, Compacto };
    // The integer values are the date kinds the summaries know.
    enum class Order { Emissao = 0, Vencimento = 1, Pagamento = 2, Registro = 3 };
    enum class Selection { Nenhuma, Fornecedor, Conta, Despesa, Atividade, CentroCusto };

    Kind tipo = Kind::Compacto;
    Order ordem = Order::Vencimento;
    QDate inicio, fim;                       // date orderings
    QString registroInicial, registroFinal;  // "Número de Registro"
    Selection selecao = Selection::Nenhuma;

    int fornecedor = 0;       // CFCODIGO of the supplier filter; 0 none
    int contaRegistro = 0;    // CT_REGISTRO of the account filter; 0 none
    QString contaCodigo;      // CT_CODIGO as typed
    QString despesaGrupo;     // three digits, may be blank
    QString despesaItem;      // three digits, may be blank
    int despesaRegistro = 0;  // DS_REGISTRO of the typed expense; 0 none
    QString atividade;        // AT_CODIGO as typed
    QString centroCusto;      // DE_CODIGO as typed
    int tipoRegistro = 0;     // TP_REGISTRO of the type (compact report only); 0 none

    bool detalhado = true;
    bool pagos = false;
    bool atrasados = false;
    bool porDia = true;
    bool agrupar = false;
    bool relacao = false;  // "Considera relação no Centro Custo"
    bool somenteResumo = false;
    bool resumoTipo = false, resumoCusto = false, resumoContas = false, resumoFornecedor = false;

    QStringList empresas;     // the companies picked (codes)
    QString empresaDigitada;  // the code typed in the company frame's edit
    // The companies the logged-in user may use, which stand for "no company
    // picked"; `todasEmpresas` when he may use every one.
    QStringList empresasDoUsuario;
    bool todasEmpresas = true;

    bool modoRegistro() const { return ordem == Order::Registro; }
    bool comEmpresas() const { return !empresas.isEmpty(); }
    // The relation replaces the company condition only with companies picked.
    bool relacaoAtiva() const { return relacao && comEmpresas(); }
    // The date column that orders and limits the reports.
    QString colunaData() const;
    // "Data de Vencimento/Sem Títulos Pagos/Sem Títulos Atrasados".
    QString textoOrdem() const;
    // "01/03/2026 a 31/03/2026", or the registers in register mode.
    QString textoPeriodo() const;
};

// What the page headers of the payables reports show besides the filter.
struct PayablesReportHeader {
    QString empresa;  // the current company's report title
    QString usuario;  // the report header's user name
    QImage logo;      // none drawn when null
    QDate emissao = QDate::currentDate();
    QDate hoje = QDate::currentDate();  // what "overdue" is measured against
};

}  // namespace kv::finance::payables
