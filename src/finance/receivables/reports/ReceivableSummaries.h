#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

namespace kv::finance::receivables {

// The summaries of the receivables report: one line per key with the sum of
// the title values, optionally broken per client, account or company. Each
// builds its own statement (every value bound, grouped by every column it
// selects) and reads its rows with GerarRelatorio.
class ReceivableSummary : public ReceivableReportFields {
public:
    virtual ~ReceivableSummary() = default;

    QString empresaAtual;  // the current company (the default company condition)

    virtual ReportStatement MontarSQL() const = 0;
    // Builds and reads the rows (one per key, with TOTAL).
    void GerarRelatorio();
    const QList<QVariantMap>& linhas() const { return linhas_; }
    bool vazio() const { return linhas_.isEmpty(); }
    // The warning when no rows were found.
    virtual QString semMovimento() const = 0;
    // The warning when the statement failed.
    virtual QString erroAbertura() const { return QStringLiteral("Erro na abertura do arquivo."); }
    // The description of a row.
    virtual QString descricao(const QVariantMap& linha) = 0;

    ui::ReportDocument relatorio();

protected:
    virtual QString tituloResumo() const = 0;
    virtual QString codigo(const QVariantMap& linha) const = 0;
    virtual QString mascara() const { return QStringLiteral("#,###,###,##0.00"); }
    virtual bool porConta() const { return false; }

    // The break column before the key columns: company with "Agrupar" and
    // companies listed, then client or account.
    QStringList colunasQuebra(const QString& alias = QStringLiteral("t")) const;
    // The company condition: the list, else the typed company, else the
    // current one (`todasSemLista`: no condition at all).
    QString filtroEmpresa(ReportStatement& s, bool todasSemLista) const;
    QStringList filtroClienteConta(ReportStatement& s) const;
    QStringList filtroPeriodo(ReportStatement& s) const;
    static QString agrupar(const QStringList& colunas);

    Localizador localizador_;
    QList<QVariantMap> linhas_;
};

// "RESUMO POR TIPOS DE PAGAMENTOS".
class TfrmRelcReceber2 : public ReceivableSummary {
public:
    ReportStatement MontarSQL() const override;
    QString semMovimento() const override { return QStringLiteral("Tipos de pagamento sem movimento."); }
    QString descricao(const QVariantMap& linha) override;

protected:
    QString tituloResumo() const override { return QStringLiteral("RESUMO POR TIPOS DE PAGAMENTOS"); }
    QString codigo(const QVariantMap& linha) const override;
};

// "RESUMO POR CENTRO DE CUSTOS": without companies listed or typed, every company.
class TfrmRelcReceber3 : public ReceivableSummary {
public:
    ReportStatement MontarSQL() const override;
    QString semMovimento() const override { return QStringLiteral("Centros de custo sem movimento."); }
    QString descricao(const QVariantMap& linha) override;

protected:
    QString tituloResumo() const override { return QStringLiteral("RESUMO POR CENTRO DE CUSTOS"); }
    QString codigo(const QVariantMap& linha) const override;
};

// "RESUMO POR CONTA CORRENTE": the titles with an account, then (UNION)
// those without one, a row per company and per kind of missing account.
class TfrmRelcReceber4 : public ReceivableSummary {
public:
    ReportStatement MontarSQL() const override;
    QString semMovimento() const override { return QStringLiteral("Contas corrente sem movimento."); }
    QString descricao(const QVariantMap& linha) override;

protected:
    QString tituloResumo() const override { return QStringLiteral("RESUMO POR CONTA CORRENTE"); }
    QString codigo(const QVariantMap& linha) const override;
    QString mascara() const override { return QStringLiteral("###,###,##0.00"); }
    bool porConta() const override { return true; }
};

// "RESUMO POR CLIENTE", optionally of one revenue's lines.
class TfrmRelcReceber5 : public ReceivableSummary {
public:
    bool PorReceita = false;
    int Receita = 0;  // RE_REGISTRO; 0 for none

    ReportStatement MontarSQL() const override;
    QString semMovimento() const override { return QStringLiteral("Clientes sem movimento."); }
    QString erroAbertura() const override { return QStringLiteral("Sem Movimento"); }
    QString descricao(const QVariantMap& linha) override;

protected:
    QString tituloResumo() const override { return QStringLiteral("RESUMO POR CLIENTE"); }
    QString codigo(const QVariantMap& linha) const override;
    QString mascara() const override { return QStringLiteral("###,###,##0.00"); }
};

}  // namespace kv::finance::receivables
