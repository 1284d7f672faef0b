#pragma once

#include "ui/BandedReport.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::purchasing {

// "Análise das Requisições": requisition items through purchasing (quantities,
// quotation, order, supplier, dates, value), by company and cost centre.
struct RequisitionAnalysisFilter {
    QString empresa;      // four-digit code; blank: the user's companies
    int fornecedor = 0;   // CFCODIGO of the supplier found; 0: any
    QString custo;        // DE_CODIGO as the field holds it; blank: any
    int produto = 0;      // PR_REGISTRO of the product found; 0: any
    enum class Codigo { Requisicao, Cotacao, Pedido } filtroCodigo = Codigo::Requisicao;
    QString codigo;       // up to 7 digits; blank: any
    enum class Datas { Nenhum, Requisicao, Recebimento } filtroData = Datas::Requisicao;
    QString dataInicial, dataFinal;  // dd/MM/yyyy
};

struct RequisitionAnalysisError {
    QString mensagem;
    QString foco;
};

// A record the parameter fields found: its key, the code the field then
// shows and the name beside it.
struct RegistroDoFiltro {
    int registro = 0;
    QString codigo, nome;
    QString empresaCustos;  // a company's cost-centre company (EM_DEPARTAMENTOCOD)
};

class RequisitionAnalysisReport {
public:
    // The company by its code padded to four digits.
    static std::optional<RegistroDoFiltro> empresa(const QString& codigo);
    // A cost centre of any company by DE_CODIGO (the code padded to four).
    static std::optional<RegistroDoFiltro> custo(const QString& codigo);
    // A supplier by its reduced code compared as a number (padded to five),
    // or by its key; the key is CFCODIGO.
    static std::optional<RegistroDoFiltro> fornecedor(const QString& reduzido);
    static std::optional<RegistroDoFiltro> fornecedorPorChave(int cfcodigo);
    // A product of the current company's product company by PR_CODIGO
    // (padded to six), or by its key.
    static std::optional<RegistroDoFiltro> produto(const QString& codigo);
    static std::optional<RegistroDoFiltro> produtoPorChave(int registro);

    // A filled date that is no date: "Data Inválida."; a code that is no number.
    static std::optional<RequisitionAnalysisError> verificar(const RequisitionAnalysisFilter& f);
    // The statement over VW_REL_REQUISICAO with its bound values, ordered by
    // company and cost centre so that each group prints together.
    static QString consulta(const RequisitionAnalysisFilter& f, QVariantMap& params);
    // The layout (A4 landscape): groups by company and cost centre, their
    // sums, a total; sums of 0 are left blank.
    static ui::BandedReport relatorio(const RequisitionAnalysisFilter& f);
};

}  // namespace kv::purchasing
