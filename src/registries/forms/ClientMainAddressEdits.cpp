#include "registries/forms/ClientMainAddressEdits.h"

#include "common/BuscaEndereco.h"
#include "common/CepDatabase.h"
#include "common/TaxArithmetic.h"
#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "registries/ClientMainAddress.h"
#include "registries/ClientWebLinks.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <exception>

namespace kv::registries {

ClientMainAddressEdits::ClientMainAddressEdits(QWidget& form, db::DataSet* clientes,
                                               QAbstractButton* cancelar)
    : QObject(&form), clientes_(clientes), cancelar_(cancelar)
{
    auto e = [&form](const char* nome) { return form.findChild<QLineEdit*>(QString::fromLatin1(nome)); };
    cep_ = e("DBEdCL_CEP");
    endereco_ = e("DBEdCL_ENDERECO");
    municipio_ = e("DBEdMU_CODIGOMUNICIPIO");
    cidade_ = e("DBEdCL_CIDADE");
    pais_ = e("DBEdCL_PAIS");
    email_ = e("DBEdCL_EMAIL");
    site_ = e("DBEdit1");
    estado_ = form.findChild<QComboBox*>(QStringLiteral("DBCoBoCL_EST"));
    for (QLineEdit* x : {cep_, endereco_, municipio_, cidade_, pais_, email_, site_})
        x->installEventFilter(this);
    // The phones take digits only.
    for (const char* nome : {"DBEdCL_TEL1", "DBEdCL_TEL2", "DBEdCL_FAX"})
        if (QLineEdit* tel = e(nome)) {
            tel->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), tel));
            tel->installEventFilter(this);
            telefones_ << tel;
        }
    SpBtMU_CODIGOMUNICIPIO = botaoAoLado(municipio_, "SpBtMU_CODIGOMUNICIPIO");
    spbPaises = botaoAoLado(pais_, "spbPaises");
    connect(SpBtMU_CODIGOMUNICIPIO, &QToolButton::clicked, this,
            [this] { db::runFromUi([this] { SpBtMU_CODIGOMUNICIPIOClick(); }); });
    connect(spbPaises, &QToolButton::clicked, this, [this] { db::runFromUi([this] { spbPaisesClick(); }); });
    connect(clientes_, &db::DataSet::scrolled, this, [this] {
        if (!clientes_->isEditing())
            definirMascarasTelefone();
    });
    // A hand over an e-mail or site that can be opened.
    for (QLineEdit* x : {email_, site_})
        connect(x, &QLineEdit::textChanged, x, [x](const QString& t) {
            x->setCursor(t.trimmed().isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
        });
}

// The edit and a search button together in the edit's cell of its grid.
QToolButton* ClientMainAddressEdits::botaoAoLado(QLineEdit* edit, const char* nome)
{
    QWidget* pai = edit->parentWidget();
    auto* botao = new QToolButton(pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setText(QStringLiteral("..."));
    botao->setFocusPolicy(Qt::NoFocus);
    if (auto* grade = qobject_cast<QGridLayout*>(pai->layout())) {
        const int indice = grade->indexOf(edit);
        if (indice >= 0) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
            auto* celula = new QHBoxLayout;
            grade->removeWidget(edit);
            celula->addWidget(edit, 1);
            celula->addWidget(botao);
            grade->addLayout(celula, linha, coluna, linhas, colunas);
        }
    }
    return botao;
}

void ClientMainAddressEdits::SpBtMU_CODIGOMUNICIPIOClick()
{
    if (!clientes_->isEditing())
        return;
    db::DataSet lista;
    QString chave, empresa;
    ui::TfgpPesqQ::PesquisarSQL(
        &lista, QString(), QStringLiteral("CODMUN"), QStringLiteral("MU_CODIGOMUNICIPIO"),
        QString::fromUtf8("Código Municipio"), ClientMainAddress::pesquisaMunicipioSql(cidade_->text()),
        QStringLiteral("FrmCadCodMun"), chave, empresa, 30, QStringLiteral("CECODEMP"));
    bool ok = false;
    const int codigo = chave.trimmed().toInt(&ok);
    if (!ok)
        return;
    if (const auto m = ClientMainAddress::municipio(codigo)) {
        clientes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
        clientes_->setValue(QStringLiteral("CL_CIDADE"), m->descricao);
        clientes_->setValue(QStringLiteral("CL_EST"), m->estado);
    }
    municipio_->setFocus();
}

void ClientMainAddressEdits::spbPaisesClick()
{
    if (!clientes_->isEditing())
        return;
    db::DataSet lista;
    QString chave, empresa;
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), QStringLiteral("TABELA_PAISES"), QStringLiteral("SIGLA"),
                                QStringLiteral("Sigla"), ClientMainAddress::pesquisaPaisesSql(), QString(),
                                chave, empresa, 0);
    if (!chave.trimmed().isEmpty())
        clientes_->setValue(QStringLiteral("CL_PAIS"), chave.trimmed());
    pais_->setFocus();
}

void ClientMainAddressEdits::definirMascarasTelefone()
{
    db::runFromUi([this] {
        if (clientes_->isOpen())
            ClientMainAddress::definirMascarasTelefone(*clientes_);
    });
}

void ClientMainAddressEdits::telefoneEntrou(QLineEdit* edit)
{
    const int i = telefones_.indexOf(edit);
    db::runFromUi([&] {
        if (clientes_->isOpen())
            RemoverMascaraCampo(*clientes_, ClientMainAddress::telefonesDigitados().at(i));
    });
}

void ClientMainAddressEdits::telefoneSaiu(QLineEdit* edit)
{
    const int i = telefones_.indexOf(edit);
    if (edit->text().trimmed().isEmpty())
        return;
    db::runFromUi([&] {
        if (clientes_->isOpen())
            DefinirMascaraTelefone(*clientes_, ClientMainAddress::telefonesDigitados().at(i), false, false);
    });
}

bool ClientMainAddressEdits::consultarCep() const
{
    return clientes_->state() == db::DataSet::State::Insert && CepConectado() &&
           QApplication::focusWidget() != cancelar_;
}

void ClientMainAddressEdits::escreverBusca(const QString& cep, const QString& rua, const QString& bairro,
                                           const QString& cidade, const QString& uf)
{
    clientes_->setValue(QStringLiteral("CL_CEP"), cep);
    clientes_->setValue(QStringLiteral("CL_ENDERECO"), rua);
    clientes_->setValue(QStringLiteral("CL_BAIRRO"), bairro);
    clientes_->setValue(QStringLiteral("CL_CIDADE"), cidade);
    clientes_->setValue(QStringLiteral("CL_EST"), uf);
}

void ClientMainAddressEdits::DBEdCL_CEPExit()
{
    if (!consultarCep() || cep_->text().trimmed().isEmpty())
        return;
    BuscaEndereco b;
    if (BuscarCep(b, cep_->text()))
        escreverBusca(b.Cep, b.Logradouro, b.Bairro, b.Cidade, b.Estado);
}

void ClientMainAddressEdits::DBEdCL_ENDERECOExit()
{
    if (!consultarCep() || !cep_->text().trimmed().isEmpty())
        return;
    BuscaEndereco b;
    if (BuscarCepPorLogradouro(b, endereco_->text(), estado_ ? estado_->currentText() : QString()))
        escreverBusca(b.Cep, b.Logradouro, b.Bairro, b.Cidade, b.Estado);
}

bool ClientMainAddressEdits::DBEdMU_CODIGOMUNICIPIOExit()
{
    const QString texto = municipio_->text().trimmed();
    if (!clientes_->isEditing() || texto.isEmpty())
        return true;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    const auto m = ok ? ClientMainAddress::municipio(codigo) : std::nullopt;
    if (!m) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8("Código inválido"));
        municipio_->setFocus();
        return false;
    }
    clientes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
    clientes_->setValue(QStringLiteral("CL_CIDADE"), m->descricao);
    clientes_->setValue(QStringLiteral("CL_EST"), m->estado);
    return true;
}

void ClientMainAddressEdits::DBEdCL_CIDADEExit()
{
    if (!clientes_->isEditing())
        return;
    clientes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), QVariant());
    if (const auto m = ClientMainAddress::municipioDaCidade(cidade_->text())) {
        clientes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
        clientes_->setValue(QStringLiteral("CL_EST"), m->estado);
    }
}

bool ClientMainAddressEdits::DBEdCL_PAISExit()
{
    if (!clientes_->isEditing() || pais_->text().trimmed().isEmpty() ||
        ClientMainAddress::paisExiste(pais_->text()))
        return true;
    MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8("Sigla inválida"));
    pais_->setFocus();
    return false;
}

void ClientMainAddressEdits::DBEdCL_EMAILClick()
{
    if (email_->text().trimmed().isEmpty())
        return;
    if (const auto url = ClientWebLinks::email(email_->text()))
        ClientWebLinks::abrir(*url);
    else
        MessageService::information(ui::TKvRegistryForm::nomeModulo(),
                                    QStringLiteral("e-Mail incorreto, favor verificar!"));
}

void ClientMainAddressEdits::DBEdit1Click()
{
    if (const auto url = ClientWebLinks::site(site_->text()))
        ClientWebLinks::abrir(*url);
}

bool ClientMainAddressEdits::eventFilter(QObject* watched, QEvent* event)
{
    try {
        if (auto* tel = qobject_cast<QLineEdit*>(watched); tel && telefones_.contains(tel)) {
            if (event->type() == QEvent::FocusIn)
                telefoneEntrou(tel);
            else if (event->type() == QEvent::FocusOut)
                telefoneSaiu(tel);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            if (watched == municipio_) {
                SpBtMU_CODIGOMUNICIPIOClick();
                return true;
            }
            if (watched == pais_) {
                spbPaisesClick();
                return true;
            }
        }
        if (event->type() == QEvent::FocusOut) {
            if (watched == cep_)
                DBEdCL_CEPExit();
            else if (watched == endereco_)
                DBEdCL_ENDERECOExit();
            else if (watched == municipio_)
                DBEdMU_CODIGOMUNICIPIOExit();
            else if (watched == cidade_)
                DBEdCL_CIDADEExit();
            else if (watched == pais_)
                DBEdCL_PAISExit();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == email_)
                DBEdCL_EMAILClick();
            else if (watched == site_)
                DBEdit1Click();
        }
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
