#pragma once

#include "finance/reports/HorizontalStatement.h"
#include "finance/reports/forms/VerticalFilterWindow.h"

#include <functional>

class QListWidget;

namespace kv::finance::reports {

class CompanyListBox;

// "Analise Vertical de Receitas": the revenues of a period by group and item
// with their shares of the group, of the company (or of every company) and,
// every company together, of a typed revenue figure; filtered by the listed
// companies and revenue groups (each entry carrying its company code or its
// group number).
class TFrmAnaliseVerticalReceita : public VerticalFilterWindow {
    Q_OBJECT
public:
    explicit TFrmAnaliseVerticalReceita(QWidget* parent = nullptr);

    CompanyListBox* empresas;
    QLineEdit* MaGrupo;
    QPushButton *SpGrupo, *BitCusto1, *BitCusto2, *BitBtn4;  // search, "+", "-", "++"
    QListWidget* ListBox_Grupo;
    QCheckBox* CheckBox_Detalhe;

    void SpGrupoClick();
    void BitCusto1Click();  // "+": the group of the typed code
    void BitCusto2Click();  // "-"
    void CarregarGrupos();  // "++"
    QList<int> grupos() const;

    // The group search; tests replace it. It gives the chosen code.
    std::function<QString(const QString& empresas)> pesquisaGrupo;

protected:
    bool empresasProntas() override;
    VerticalChoices escolhas() const override;
    void separadoMudou() override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void adicionarGrupo(const CodigoHorizontal& c);
    bool mostrada_ = false;
};

}  // namespace kv::finance::reports
