#pragma once

#include "finance/reports/forms/HorizontalFilterWindow.h"

class QListWidget;
class QListWidgetItem;

namespace kv::finance::reports {

class CompanyListBox;

// "Analise Horizontal Receita": the revenues of the receivable titles of the
// listed companies by revenue group or item in twelve columns. Its own
// pickers: each company entry carries its code, each code entry the item
// pairs it stands for (a group: every item of the group, so no group pair is
// ever captured). Switching between groups and items empties both lists.
class TFrmDemonstrativoH_Receita : public HorizontalFilterWindow {
    Q_OBJECT
public:
    explicit TFrmDemonstrativoH_Receita(QWidget* parent = nullptr);

    CompanyListBox* empresas;
    QListWidget* ListBox_Empresa;  // the company box's list
    QLineEdit* MaGrupo;
    QPushButton *SpGrupo, *BitCusto1, *BitCusto2, *BitBtn4;  // search, "+", "-", "++"
    QListWidget* ListBox_Rec_Grupo;
    QGroupBox* RadioGroup_Rec_Grupo;
    QRadioButton* niveis[2];  // "Somente os Grupos", "Somente os Itens"

    void BitCusto1Click();  // code "+"
    void BitCusto2Click();  // code "-"
    void CarregarCodigos();
    void SpGrupoClick();
    void RadioGroup_Rec_GrupoClick();
    // MaGrupo left: each part to three digits; false (with its message)
    // when one part is blank and the other is not.
    bool MaGrupoExit();

    // The pairs the run captures.
    QList<QPair<int, std::optional<int>>> codigos() const;

    QString titulo() const override;
    QString tituloGrafico() const override;

    // The code search; tests replace it. It gives the chosen code.
    std::function<QString(bool grupos, const QString& empresas)> pesquisaCodigo;

protected:
    bool podeImprimir() override;
    void executar(const QList<QPair<QDate, QDate>>& colunas, DataFluxo data, SituacaoFluxo situacao) override;
    QString textoNivel() const override;
    bool grupos() const override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void adicionarCodigo(const CodigoHorizontal& c);
    bool mostrada_ = false;
};

}  // namespace kv::finance::reports
