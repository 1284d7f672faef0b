#pragma once

#include "purchasing/PurchasingServices.h"

#include <QDialog>
#include <QList>
#include <QVariantMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::purchasing {

// "Pesquisa Produto deste Fornecedor": the products the supplier delivered
// on incoming invoices, searched by description; the caller takes the
// product of the current row however the dialog closes.
class TfrmConsProdForn : public QDialog {
    Q_OBJECT
public:
    using Request = ConsProdFornRequest;
    using Result = ConsProdFornResult;

    explicit TfrmConsProdForn(QWidget* parent = nullptr);

    void applyRequest(const Request& request);
    Result handBack() const;

    QTableWidget* grid = nullptr;
    QLineEdit* EdPesquisa = nullptr;
    QComboBox* CbCampo = nullptr;
    QRadioButton* RbInicio = nullptr;
    QRadioButton* RbConteudo = nullptr;
    QPushButton* BtnPrimeiro = nullptr;
    QPushButton* BtnAnterior = nullptr;
    QPushButton* BtnProximo = nullptr;
    QPushButton* BtnUltimo = nullptr;
    QPushButton* BtnCadastro = nullptr;
    QPushButton* BtnPesquisar = nullptr;
    QPushButton* BtnSalvarGrid = nullptr;
    QPushButton* BtnSair = nullptr;

public slots:
    void Pesquisar();
    void marcarColuna(int coluna);
    // Stores the user's column order and widths, then closes.
    void SalvarGridClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carregar(const QString& texto, bool conteudo);
    void atualizarNavegacao();
    // The user's stored column order and widths, when there are any.
    void carregarLayout();

    int fornecedor_ = 0;
    QList<QVariantMap> linhas_;
};

}  // namespace kv::purchasing
