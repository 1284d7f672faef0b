#pragma once

#include "reportgen/ReportSelection.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::reportgen {

// "Módulo de Impressão": picks one of the main module's stored text
// reports, takes up to three ranges for its selections, orders a report
// without breaks by them, and prints it through the report engine on the
// printer chosen here (kept in the user's settings; the system's default is
// never changed).
class TFrmSelRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSelRelatorio(QWidget* parent = nullptr);

    // Keeps the definition of `descricao` and `sistema` (letter case aside)
    // and prepares the selections for it.
    void SelecionarRelatorio(const QString& descricao, const QString& sistema);
    void PrepararSelecao();
    int CaixaDaOrdem(const QString& texto) const;
    void MostrarImpressora();
    // Drops selection box `caixa` (1 to 3) on order list `lista` (1 to 3).
    void SoltarNaOrdem(int caixa, int lista);

    // The module running the form ("KVFOLHA" asks the company first).
    QString Programa;

    QLabel* LbTitulo;
    QComboBox* CbRelatorio;
    std::array<QGroupBox*, 3> GbSelecao{};
    std::array<QLineEdit*, 3> EdInicial{};
    std::array<QLineEdit*, 3> EdFinal{};
    std::array<QComboBox*, 3> CbOrdem{};
    QLabel* LbNome;
    QLabel* LbCaminho;
    QPushButton* BtPropriedades;
    QPushButton* BtConfigura;
    QCheckBox* ChVisualizar;
    QPushButton* BtImprimir;
    QPushButton* BtSair;

    int registro() const { return registro_; }

public slots:
    void CbRelatorioChange();
    // Prints the chosen definition; a refused field, an invalid date or a
    // database error is shown and nothing is printed. False then.
    bool BtImprimirClick();
    void BtPropriedadesClick();
    void BtConfiguraClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void carregarLista();
    std::array<QString, 3> listas() const;

    int registro_ = 0;
    QString descricao_;
    std::array<QString, 3> filtros_;
    std::array<QString, 3> titulos_;
    QPoint arrasto_;
};

}  // namespace kv::reportgen
