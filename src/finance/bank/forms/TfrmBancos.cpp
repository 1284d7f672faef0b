#include "finance/bank/forms/TfrmBancos.h"

#include "common/Pictures.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "finance/bank/BankRules.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui/forms/NamedWidgets.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>

namespace kv::finance::bank {

namespace {

QString buscarBanco()
{
    QString codigo, registro;
    ui::PesquisaBanco(QString(), codigo, registro);
    return codigo;
}

}  // namespace

TfrmBancos::TfrmBancos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmBancos"), parent), pesquisaBanco(&buscarBanco)
{
    setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Bancos"));
    TBtnLocalizar->setText(QStringLiteral("  Localizar  "));
    auto* g = new QGridLayout(TaShPadrao);
    DBEdCodigo = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCodigo");
    DBEdCodigo->setMaxLength(6);
    DBEdCodigo->setMaximumWidth(80);
    // Blanks around the number are allowed; the save reads it trimmed.
    DBEdCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]* *")), DBEdCodigo));
    DBEdDescricao = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDescricao");
    DBEdDescricao->setMaxLength(40);
    ui::setUpperCase(DBEdDescricao);
    DBEdNumeroArquivo = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdNumeroArquivo");
    DBEdNumeroArquivo->setValidator(new QIntValidator(0, 999999999, DBEdNumeroArquivo));
    DBEdNumeroArquivo->setMaximumWidth(120);
    ImLogo = ui::namedWidget<QLabel>(TaShPadrao, "ImLogo");
    ImLogo->setFixedSize(160, 80);
    ImLogo->setFrameShape(QFrame::StyledPanel);
    ImLogo->setAlignment(Qt::AlignCenter);
    SbLogo = ui::namedWidget<QToolButton>(TaShPadrao, "SbLogo");
    SbLogo->setText(QStringLiteral("..."));

    int l = 0;
    g->addWidget(new QLabel(QString::fromUtf8("Código"), TaShPadrao), l, 0);
    g->addWidget(DBEdCodigo, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Banco"), TaShPadrao), l, 0);
    g->addWidget(DBEdDescricao, l++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("No.Arq. de Remessa"), TaShPadrao), l, 0);
    g->addWidget(DBEdNumeroArquivo, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Logo do Banco"), TaShPadrao), l, 0, Qt::AlignTop);
    g->addWidget(ImLogo, l, 1, 1, 2);
    g->addWidget(SbLogo, l++, 3, Qt::AlignTop);
    g->setRowStretch(l, 1);
    g->setColumnStretch(2, 1);

    QuBancos = BankRules::criarQuBancos(this);
    new db::FieldBinder(QuBancos, QStringLiteral("BC_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuBancos, QStringLiteral("BC_DESCRICAO"), DBEdDescricao);
    new db::FieldBinder(QuBancos, QStringLiteral("BC_NUMEROARQUIVO"), DBEdNumeroArquivo);
    connect(SbLogo, &QToolButton::clicked, this, &TfrmBancos::SbLogoClick);

    escolherLogo = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("Imagem JPEG (*.jpg *.jpeg);;Imagem BITMAP (*.bmp)"));
    };
    ui::RegistryStateRules::Policy politica;
    politica.chaveDigitada = true;  // an existing bank's number is not changed
    setPolitica(politica);
    setChave(Chave::Inteira, DBEdCodigo, QStringLiteral("BC_CODIGO"));
    setChaveVazia(QStringLiteral("0"));
    setConfirmacaoExcluir(QStringLiteral("Deseja realmente excluir este registro."));
    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuBancos);
    connect(QuBancos, &db::DataSet::dataChanged, this, &TfrmBancos::atualizarRotulos);
    connect(QuBancos, &db::DataSet::scrolled, this, &TfrmBancos::atualizarRotulos);
    abrirVazio();
}

TfrmBancos::~TfrmBancos()
{
    QuBancos->close();
}

void TfrmBancos::LocalizarRegistro(const QVariant& codigo)
{
    if (codigo.toString().trimmed().isEmpty())
        return;
    TKvRegistryForm::LocalizarRegistro(codigo.toString().trimmed());
}

void TfrmBancos::atualizarRotulos()
{
    QImage imagem;
    if (QuBancos->isOpen() && !QuBancos->isEmpty())
        CarregarImagemBlob(QuBancos->value(QStringLiteral("BC_IMAGEM")).toByteArray(), imagem);
    if (imagem.isNull())
        ImLogo->clear();
    else
        ImLogo->setPixmap(QPixmap::fromImage(imagem).scaled(ImLogo->size(), Qt::KeepAspectRatio));
}

void TfrmBancos::SbLogoClick()
{
    if (!QuBancos->isEditing())
        return;
    const QString arquivo = escolherLogo ? escolherLogo() : QString();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Anything but a bitmap or a JPEG leaves the stored logo as it was.
    if (const auto logo = BankRules::logo(f.readAll()))
        QuBancos->setValue(QStringLiteral("BC_IMAGEM"), *logo);
}

bool TfrmBancos::validar()
{
    const auto codigo = BankRules::codigo(DBEdCodigo->text());
    if (!codigo) {
        MessageService::error(legenda(), QString::fromUtf8("Código inválido."));
        DBEdCodigo->setFocus();
        return false;
    }
    QuBancos->setValue(QStringLiteral("BC_CODIGO"), *codigo);
    return true;
}

bool TfrmBancos::chaveLivre()
{
    try {
        if (BankRules::existe(QuBancos->value(QStringLiteral("BC_CODIGO")).toInt())) {
            MessageService::error(legenda(), QStringLiteral("Este banco já esta cadastrado."));
            DBEdCodigo->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

QVariant TfrmBancos::pesquisar()
{
    const QString codigo = pesquisaBanco ? pesquisaBanco().trimmed() : QString();
    // A cancelled search changes nothing: the empty code is not looked for.
    return codigo;
}

}  // namespace kv::finance::bank
