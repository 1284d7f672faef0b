#pragma once

#include "finance/reports/forms/VerticalFilterWindow.h"

class QPlainTextEdit;

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::finance::reports {

// "Analise Vertical de Despesas": the expenses of a period by group and
// item with their shares of the group, of the company (or of every company)
// and of a typed revenue figure, filtered by companies, expense groups and
// cost centres, with a comment.
class TFrmAnaliseVerticalDespesas : public VerticalFilterWindow {
    Q_OBJECT
public:
    explicit TFrmAnaliseVerticalDespesas(QWidget* parent = nullptr);
    ~TFrmAnaliseVerticalDespesas() override;

    ui::TfrmListFilt *frmEmpresa, *frmGrupo, *frmCentroCusto;
    QCheckBox *CheckBox_Detalhe, *CheckBox_CentroCusto;
    QPlainTextEdit* Memo_Comentario;

    void CheckBox_CentroCustoClick();

protected:
    bool empresasProntas() override;
    VerticalChoices escolhas() const override;
    bool porCentroDeCusto() const override;
    QString comentario() const override;
    void separadoMudou() override;
    void showEvent(QShowEvent* evento) override;

private:
    void filtrarCodigos();
    bool mostrada_ = false;
};

}  // namespace kv::finance::reports
