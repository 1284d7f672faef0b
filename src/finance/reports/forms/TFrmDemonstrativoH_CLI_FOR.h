#pragma once

#include "finance/reports/forms/HorizontalFilterWindow.h"

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::finance::reports {

// The horizontal statement by client or supplier: the titles of each
// client ("C") or supplier ("F"; the base window's empty kind too, though
// the procedure gets it empty) of the companies of "Empresa" in twelve
// columns. An empty company list runs over the user's companies; an empty
// client or supplier list over every one.
class TFrmDemonstrativoH_CLI_FOR : public HorizontalFilterWindow {
    Q_OBJECT
public:
    explicit TFrmDemonstrativoH_CLI_FOR(QWidget* parent = nullptr) : TFrmDemonstrativoH_CLI_FOR(QString(), parent) {}
    ~TFrmDemonstrativoH_CLI_FOR() override;

    QString TipoCliFor() const { return tipo_; }
    ui::TfrmListFilt* frmEmpresa;
    ui::TfrmListFilt* frmCliFor;

    QString descricao() const override;
    QString titulo() const override;
    QString tituloGrafico() const override;
    // FormActivate: the caption and the frame of the window's side.
    void FormActivate();

protected:
    TFrmDemonstrativoH_CLI_FOR(const QString& tipo, QWidget* parent);
    bool podeImprimir() override { return true; }
    void executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data, SituacaoFluxo situacao) override;
    void showEvent(QShowEvent* evento) override;

private:
    void filtrarCliFor();
    QString tipo_;
};

class TFrmDemonstrativoH_CLI : public TFrmDemonstrativoH_CLI_FOR {
    Q_OBJECT
public:
    explicit TFrmDemonstrativoH_CLI(QWidget* parent = nullptr);
};

class TFrmDemonstrativoH_FOR : public TFrmDemonstrativoH_CLI_FOR {
    Q_OBJECT
public:
    explicit TFrmDemonstrativoH_FOR(QWidget* parent = nullptr);
};

}  // namespace kv::finance::reports
