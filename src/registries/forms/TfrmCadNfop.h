#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace kv::registries {

// Operation natures (NATUREZAOPE), shared by all companies: the fiscal
// operation code with its ICMS and IPI situations, the ICMS base rule, four
// fiscal flags, the stock movement type, and for thirteen kinds of invoice
// value a credit and a debit account of the accounting chart and a history.
// A reduced account code is completed to the chart's full code only for a
// company that books in the suite's own accounting.
class TfrmCadNfop : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadNfop(QWidget* parent = nullptr);
    ~TfrmCadNfop() override;

    db::DataSet* QuNatureza = nullptr;
    QWidget* TaShPrincipal = nullptr;
    QWidget* TaShContabil = nullptr;
    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* DBEdRTC_CODIGO = nullptr;
    QToolButton* SpICMSTrib = nullptr;
    QLabel* LbIcms = nullptr;
    QComboBox* DBCoBoRtcTipo = nullptr;
    QLineEdit* DBEdRTI_CODIGO = nullptr;
    QToolButton* SpRTI_CODIGO = nullptr;
    QLabel* LbIpi = nullptr;
    QCheckBox* DBChConsumidor = nullptr;
    QCheckBox* DBChFaturamento = nullptr;
    QCheckBox* DBChDipi = nullptr;
    QCheckBox* DBChDevolucao = nullptr;
    QLineEdit* DBEdEMT_REGISTRO = nullptr;
    QToolButton* sbEMT_REGISTRO = nullptr;
    QLabel* LbMovimento = nullptr;
    QTabWidget* PcContas = nullptr;

    // The account edit, search button and label of a column ("COFINSCRED").
    QLineEdit* contaEdit(const QString& coluna) const { return contas_.value(coluna).edit; }
    QToolButton* contaBotao(const QString& coluna) const { return contas_.value(coluna).botao; }
    QLabel* contaRotulo(const QString& coluna) const { return contas_.value(coluna).rotulo; }
    QLineEdit* historicoEdit(const QString& prefixo) const { return historicos_.value(prefixo); }

    // The chart search of the account buttons (the chart's own dialog by default).
    std::function<QString()> pesquisaPlano;

public slots:
    void dbedtVlrOperCredExit(const QString& coluna);
    void btnClickCred_Deb(const QString& coluna);
    void PaCoPadraoChange();

protected:
    void novoRegistro() override;
    bool chaveLivre() override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    struct Conta {
        QLineEdit* edit = nullptr;
        QToolButton* botao = nullptr;
        QLabel* rotulo = nullptr;
    };
    void completar(const QString& coluna, const QString& texto);
    void descricao(QLabel* rotulo, const char* tabela, const char* coluna, const char* descricao,
                   QLineEdit* edit, const char* campo);
    void pesquisaSituacao(QLineEdit* edit, const char* tabela, const char* chave, const char* titulo,
                          const char* campo);

    QHash<QString, Conta> contas_;
    QHash<QString, QLineEdit*> historicos_;
    bool contabil_ = false;
};

}  // namespace kv::registries
