#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QTextEdit;
class QToolButton;

namespace Ui {
class TfrmCadCodigosPaginas;
}

namespace kv::registries {

// "Configurador do Sistema": the configuration record (CODIGOS) of the
// current company on eight tabs, shown at once. A company has one row, so
// Incluir serves only while it has none. The user's rights on the form (by
// its form name) gate both tool buttons. After a save the settings record
// is refreshed from the saved row. The form also hosts the ICMS factor
// table, the client update and the participant import, which it opens by
// class name.
class TfrmCadCodigos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadCodigos(QWidget* parent = nullptr);
    ~TfrmCadCodigos() override;

    db::DataSet* QuCodigo = nullptr;
    db::DataSet* QuFatorICMS = nullptr;
    Ui::TfrmCadCodigosPaginas* paginas() const { return ui_.get(); }

    // The line edit of an accounting history column ("CO_DESCRDEB1", ...).
    QTextEdit* linhaHistorico(const QString& coluna) const;
    // The drop of a legend item on a line, and whether a drag may drop at all.
    void soltarLegenda(QTextEdit* linha, const QString& legenda);
    bool aceitaArrasto(const QObject* origem) const;

    // The layout chooser (TFSelOp); replaced by tests: returns the chosen
    // line, empty when cancelled.
    std::function<QString(const QStringList& linhas, QWidget* edit)> escolherLayout;

public slots:
    void TBtnEditarCodigosClick();
    void DBEdit5Exit();
    void DBEdit6Exit();
    void DBEdit5KeyDown();
    void DBEdit6KeyDown();
    void ck_Lim_Itens_NFClick();
    void CasasDecimaisExit(QLineEdit* edit);
    void edLimiteLogExit();
    void RzDBSpinEdit1Exit();
    void DBChBoCO_EPPMEClick();
    void DBRadioGroup7Change();
    void EdDirImportNFChange();
    void RxDBCalcEdit1KeyPress(QKeyEvent* tecla, bool& descartar);
    void BtnFatorICMSClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void PartidaSimplesClick();
    void LinhaHistoricoChange(QTextEdit* linha);

protected:
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    void aposGravar(bool novo) override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;
    void atualizarRotulos() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Codigo;
    struct Radio {
        QButtonGroup* grupo;
        QString campo;
        QVariantList valores;
    };
    void montarPaginas();
    void ligarCampos();
    void ligarRadio(const char* grupo, const QString& campo, const QVariantList& valores);
    void ligarCodigos();
    void aplicarEstado();
    void mostrarRadios();
    void mostrarCodigos();
    void carregarLinhas();
    void gravarLinhas();
    void marcarLinha(QTextEdit* linha);
    void verificarLayoutMercantil(QLineEdit* voltar);
    void escolher(QLineEdit* edit, const QStringList& linhas, const QString& campo);
    void mostrarAba(const QString& aba);
    void focarCampo(const QString& campo);
    void abrirLinha();
    void aplicarMascarasContabeis();
    bool editando() const;
    QString empresaAtual() const;
    QString empresaRecDesp() const;
    void escreverCampo(const QString& campo, const QVariant& valor);

    std::unique_ptr<Ui::TfrmCadCodigosPaginas> ui_;
    std::vector<Radio> radios_;
    std::vector<std::unique_ptr<Codigo>> codigos_;
    QHash<QString, QTextEdit*> linhas_;
    QString dados_;       // the suite's data folder
    QString empresaReg_;  // the company code of the workstation's registry
    bool marcando_ = false;
    bool escolhendo_ = false;
};

}  // namespace kv::registries
