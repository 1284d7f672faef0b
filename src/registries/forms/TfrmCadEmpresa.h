#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <QImage>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Ui {
class TfrmCadEmpresaPaginas;
}

namespace kv::ui {
class TKvPanelFerramentas;
}

namespace kv::registries {

class CertificateStore;

// Companies and branches (EMPRESAS): identity and address, the companies
// whose registries it shares, its links to addresses, cost centre, stamp and
// withheld-tax revenue codes, e-mail, logo and banner, its divisions and its
// NF-e settings and certificates. Companies are not deleted here. The whole
// save, with the configuration row it may create, the divisions and the
// certificates, is one transaction.
class TfrmCadEmpresa : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadEmpresa(QWidget* parent = nullptr);
    ~TfrmCadEmpresa() override;

    void LocalizarRegistro(const QVariant& chave) override;

    db::DataSet* QuEmpresa = nullptr;
    db::DataSet* cdsDivisao = nullptr;
    db::DataSet* cdsCertificado = nullptr;
    Ui::TfrmCadEmpresaPaginas* paginas() const { return ui_.get(); }
    ui::TKvPanelFerramentas* ferramentasDivisao() const { return pfDivisao_; }
    ui::TKvPanelFerramentas* ferramentasCertificado() const { return pfCertificado_; }

    // The workstation's certificates (the configured folder unless replaced).
    void setRepositorioCertificados(std::function<std::unique_ptr<CertificateStore>()> fabrica);
    // The file the logo and banner buttons load (tests name it; empty: the
    // picture-open dialog asks).
    void setArquivoImagem(const QString& arquivo) { arquivoImagem_ = arquivo; }

    // The edit mask of the CNPJ edit as it stands ("999\.999..." notation).
    QString mascaraCnpj() const;
    const QImage& banner() const { return banner_; }

public slots:
    void DBEdCodigoExit();
    void DBEdCnpjEnter();
    // False when the typed CNPJ is refused (the save stops then).
    bool DBEdCnpjExit();
    void SufixoExit(QLineEdit* edit, const QString& campo);
    void BtnInscricoesClick();
    void EstadoChange();
    void EdEndEntregaExit();
    void EdEndCobrancaExit();
    void EdCentroCustoExit();
    void DBEdCarimboExit();
    void ReceitaExit(int linha, bool silencioso);
    void BtnCarregarLogoClick();
    void BtnLimparLogoClick();
    void BtnCarregarBannerClick();
    void BtnLimparBannerClick();
    void TipoTributacaoChange();
    void TipoTransmissaoChange();
    void DBEdCodMunicipioExit();
    void DBEdCidadeExit();
    void BtnPesqMunicipioClick();
    void BtnPesqEndEntregaClick();
    void BtnPesqEndCobrancaClick();
    void BtnPesqCentroCustoClick();
    // The search of retention row `linha` (0 to 4).
    void BtnReceitaClick(int linha);

protected:
    void closeEvent(QCloseEvent* event) override;
    void novoRegistro() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Radio;
    void ligarCampos();
    void ligarRadio(QButtonGroup* grupo, const QString& campo, const QStringList& valores);
    void atualizarRadios();
    void mostrarCnpj();
    void mostrarLigacoes();
    void mostrarImagens();
    void atualizarSimples();
    void atualizarMemoCertificado();
    void carregarListas(const QString& empresa);
    void incluirDivisao();
    void editarDivisao();
    bool divisaoPodeSerExcluida();
    void escolherCertificado(bool editando);
    bool escolherCertificadoDialogo(QString& nome, QDateTime& validade, QString& serie);
    QString empresaAtual() const;
    QString empresaCentros() const;
    QString arquivoEscolhido(const QString& filtro);
    bool editando() const;

    std::unique_ptr<Ui::TfrmCadEmpresaPaginas> ui_;
    ui::TKvPanelFerramentas* pfDivisao_ = nullptr;
    ui::TKvPanelFerramentas* pfCertificado_ = nullptr;
    std::function<std::unique_ptr<CertificateStore>()> repositorio_;
    QString arquivoImagem_;
    QImage logo_;
    QImage banner_;
    int registroEntrega_ = 0;
    int registroCobranca_ = 0;
    bool cnpjGravavel_ = false;
    bool gravando_ = false;  // between the checks and the end of a save attempt
    struct Radio {
        QButtonGroup* grupo;
        QString campo;
        QStringList valores;
    };
    std::vector<Radio> radios_;
    QButtonGroup* RgTipoTributacao = nullptr;
    QButtonGroup* RgTipoTransmissao = nullptr;
    QList<QCheckBox*> retencoes_;
    QList<QLineEdit*> receitas_;
    QList<QLabel*> descricoesReceita_;
    QList<QToolButton*> botoesReceita_;
};

}  // namespace kv::registries
