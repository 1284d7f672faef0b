#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmTrocaFornecedorTitulos;
}

namespace kv::registries {

// Lists a supplier's payable titles and moves them all to another supplier
// of the supplier registry; OK closes the dialog only after the move.
class TFrmTrocaFornecedorTitulos : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTrocaFornecedorTitulos(QWidget* parent = nullptr);
    ~TFrmTrocaFornecedorTitulos() override;

    // The old supplier: its name, key, the registry company the new one is
    // looked for in and the companies whose titles the user may move.
    void abrir(const QString& fantasia, int fornecedor, const QString& empresaCadastro,
               const QStringList& empresas);

    Ui::TFrmTrocaFornecedorTitulos* ui() const { return ui_.get(); }
    int novoFornecedor() const { return novo_; }

public slots:
    void edCodigoExit();
    void spPesquisaClick();
    void btnOKClick();

private:
    std::unique_ptr<Ui::TFrmTrocaFornecedorTitulos> ui_;
    int antigo_ = 0;
    int novo_ = 0;
    QString empresaCadastro_;
    QStringList empresas_;
};

}  // namespace kv::registries
