#include "finance/bankfiles/forms/TFrmRelOcorrenciasTitPagar.h"

#include "finance/bankfiles/RelOcorrenciasTitPagar.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/RetornoTitulosPagar.h"
#include "platform/MessageService.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bankfiles {

namespace {

// This form's boxes carry their own caption.
const QString kCaixa = QStringLiteral("KVvMarlo");

}  // namespace

TFrmRelOcorrenciasTitPagar::TFrmRelOcorrenciasTitPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRelOcorrenciasTitPagar"));
    setWindowTitle(QStringLiteral("Relatório de Ocorrências"));
    setFixedSize(424, 121);
    edtArquivo = new QLineEdit(this);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    btnArquivo = new QToolButton(this);
    btnArquivo->setObjectName(QStringLiteral("edtArquivoAltBtn"));
    btnArquivo->setText(QStringLiteral("..."));
    btnGerar = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnGerar->setEnabled(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Arquivo de Retorno"), this));
    auto* arquivo = new QHBoxLayout;
    arquivo->setSpacing(0);
    arquivo->addWidget(edtArquivo);
    arquivo->addWidget(btnArquivo);
    layout->addLayout(arquivo);
    layout->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnGerar);
    botoes->addWidget(BtnSair);
    layout->addLayout(botoes);

    connect(btnArquivo, &QToolButton::clicked, this, [this] { edtArquivoAltBtnClick(); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    escolherArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Abrir Arquivo de Retorno"), QString(),
                                            QStringLiteral("Arquivo de Retorno (*.txt)"));
    };
    mostrarRelatorio = [](const ui::ReportDocument& d) { ui::TFrmQckrptPreview::MostrarRelatorio(d); };
}

void TFrmRelOcorrenciasTitPagar::edtArquivoAltBtnClick()
{
    const QString caminho = escolherArquivo();
    if (!caminho.isEmpty())
        AbrirArquivo(caminho);
}

void TFrmRelOcorrenciasTitPagar::AbrirArquivo(const QString& caminho)
{
    edtArquivo->setText(caminho);
    if (!QFileInfo::exists(caminho)) {
        MessageService::warning(kCaixa, QStringLiteral("O arquivo informado não existe."));
        btnGerar->setEnabled(false);
        return;
    }
    try {
        lido_ = CarregarArquivoOcorrencias(LerLinhasArquivo(caminho).value_or(QStringList()));
    } catch (const RemessaErro& e) {
        MessageService::error(kCaixa, e.texto());
        return;
    }
    btnGerar->setEnabled(!lido_.titulos.isEmpty());
}

void TFrmRelOcorrenciasTitPagar::btnGerarClick()
{
    RelOcorrenciasTitPagar rel;
    rel.usuario = users::loggedUser().dados().Nome;
    rel.arquivo = edtArquivo->text();
    mostrarRelatorio(rel.Documento(lido_));
}

}  // namespace kv::finance::bankfiles
