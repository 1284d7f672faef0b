#pragma once

#include "incoming/ItemNotaEntrada.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::incoming {

class TDmNotaEntrada;

// "Itens da Nota Entrada": the modal editor of the current item of the
// incoming invoice. It finds the product from the typed code, takes its tax
// data, works the values and taxes out as fields are left (the root's
// rules), runs the item's checks and posts the row. The caller puts the row
// into insert or edit (or leaves it browsing to view) before showing it.
class TfrmItensNotaEntrada : public QDialog {
    Q_OBJECT
public:
    TfrmItensNotaEntrada(TDmNotaEntrada& dm, const QString& ufFornecedor, QWidget* parent = nullptr);
    ~TfrmItensNotaEntrada() override;

    // Item panel, "&Gravar" and "&Cancelar" together.
    void HabilitarEdicao(bool ativo);
    // The caller's enabling of the IPI and ICMS inputs by the row's
    // situations (disabled and zeroed for situations without the tax).
    void HabilitarImpostosDaLinha();
    // The return group, shown for a return invoice only.
    void MostrarDevolucao(bool devolucao);

    // Whether the row may still be left unsaved.
    bool editando() const;

    QRadioButton *rbProduto = nullptr, *rbServico = nullptr;
    QLabel* lblCodigo = nullptr;
    QCheckBox *cbPorFornecedor = nullptr, *dbrIPI = nullptr, *chkRetido = nullptr;
    QGroupBox* gbDevolucao = nullptr;
    QPushButton *BtnGravar = nullptr, *BtnCancelar = nullptr, *BtnSair = nullptr;
    // Every edit by the item column it shows (and the descriptions by name).
    QHash<QString, QLineEdit*> campos;
    QLineEdit* campo(const char* nome) const { return campos.value(QLatin1String(nome)); }

public slots:
    void BtnGravarClick();
    void BtnCancelarClick();
    void rgTipoChange();
    bool dbeCodProdutoExit();
    void dbeSitIPIExit();
    void dbeICMSExit();
    void dbeDivisaoExit();
    void edtCENTROCUSTOExit();
    void edtCTACONTABILExit();
    void dbeNf_devolucaoExit();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool produto() const;
    // The row's situations carry no IPI (no ICMS).
    bool semIpi() const;
    bool semIcms() const;
    // The values of the edits as the rules work on them, and back.
    ValoresItemEntrada valores() const;
    void mostrarValores(const ValoresItemEntrada& v);
    void recalcular(bool subtotal, bool base);
    void mostrarLinha();
    void gravarLinha();
    void habilitarTipo();
    void habilitarSubstituicao(bool aplica);
    void sair(QLineEdit* e);

    TDmNotaEntrada& dm_;
    QString uf_;
    QString coluna_;
    bool substituicao_ = false;
    bool contabil_ = false;
    int grauConta_ = 5;
    bool produtoConferido_ = false;
    bool aliquotaAlterada_ = false;
    int registroProduto_ = 0;
    int registroIcms_ = 0;
    QString tipoIcms_, tipoIpi_;
    int registroDivisao_ = 0;
    int registroCentro_ = 0;
    int devolucao_ = 0;
};

}  // namespace kv::incoming
