/*
 * Drives the main address of a party form from the focus, mouse and key events of its edits. The
 * constructor finds the controls by name, and one event filter then sends each event to the
 * matching exit, click or search method. Results are written to the dataset rather than to the
 * edits, with column names built from the form's prefix. Postal-code look-ups run only while
 * inserting, whereas the municipality, city and country checks also need the dataset to be in an
 * editing state. Exceptions raised by the filter's handlers or the search buttons end in an error
 * message.
 */
#include "registries/forms/PartyMainAddressEdits.h"

#include "common/BuscaEndereco.h"
#include "common/CepDatabase.h"
#include "common/TelephoneMasks.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "registries/ClientWebLinks.h"
#include "registries/PartyAddressLookups.h"
#include "registries/RegistryQueries.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

QString modulo()
{
    return ui::TKvRegistryForm::nomeModulo();
}

}  // namespace

PartyMainAddressEdits::PartyMainAddressEdits(QWidget& form, db::DataSet* partes, QAbstractButton* cancelar,
                                             PartyAddressSetup setup)
    : QObject(&form), partes_(partes), cancelar_(cancelar), setup_(std::move(setup))
{
    auto e = [&form](const QString& nome) { return form.findChild<QLineEdit*>(nome); };
    const QString d = QStringLiteral("DBEd");
    // With the prefix "CL_" this looks for "DBEdCL_CEP". The municipality edit carries no party
    // prefix, because its column has the same name for every party.
    cep_ = e(d + coluna("CEP"));
    endereco_ = e(d + coluna("ENDERECO"));
    municipio_ = e(QStringLiteral("DBEdMU_CODIGOMUNICIPIO"));
    cidade_ = e(d + coluna("CIDADE"));
    pais_ = e(d + coluna("PAIS"));
    email_ = e(setup_.editEmail);
    site_ = e(setup_.editSite);
    estado_ = form.findChild<QComboBox*>(QStringLiteral("DBCoBo") + coluna("EST"));
    // These seven edits are used without a null check from here on, so the form must contain every
    // one of them. The state box may be absent; EnderecoExit then searches with an empty state.
    for (QLineEdit* x : {cep_, endereco_, municipio_, cidade_, pais_, email_, site_})
        x->installEventFilter(this);
    // The phones take digits only.
    for (const QString& c : setup_.telefonesDigitados)
        if (QLineEdit* tel = e(d + c)) {
            tel->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), tel));
            tel->installEventFilter(this);
            // Only phones entered in this map get the unmask-on-focus treatment in eventFilter; a
            // column listed only as masked keeps its mask while its edit has the focus.
            telefones_.insert(tel, c);
        }
    // A hand over an e-mail or site that can be opened.
    const bool soValido = setup_.maoSoEmEmailValido;
    // textChanged also fires when the program sets the text, so the cursor shape follows the
    // record shown and not just typing.
    connect(email_, &QLineEdit::textChanged, email_, [x = email_, soValido](const QString& t) {
        const bool abre = soValido ? ClientWebLinks::email(t).has_value() : !t.trimmed().isEmpty();
        x->setCursor(abre ? Qt::PointingHandCursor : Qt::IBeamCursor);
    });
    connect(site_, &QLineEdit::textChanged, site_, [x = site_](const QString& t) {
        x->setCursor(t.trimmed().isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
    });
    // An empty name means the form has no such search, and a name without a matching tool button
    // is ignored.
    auto botao = [&form, this](const QString& nome, void (PartyMainAddressEdits::*pesquisa)()) {
        if (nome.isEmpty())
            return;
        if (auto* b = form.findChild<QToolButton*>(nome))
            connect(b, &QToolButton::clicked, this, [this, pesquisa] {
                // Qt does not support exceptions leaving a slot, so a failed search is reported
                // here.
                try {
                    (this->*pesquisa)();
                } catch (const std::exception& e) {
                    MessageService::error(modulo(), QString::fromUtf8(e.what()));
                }
            });
    };
    botao(setup_.botaoMunicipio, &PartyMainAddressEdits::PesquisarMunicipio);
    botao(setup_.botaoPais, &PartyMainAddressEdits::PesquisarPais);
    if (!setup_.telefonesMascarados.isEmpty()) {
        // A phone's mask depends on its value, so it is worked out again whenever the current row
        // or the dataset's state changes.
        connect(partes_, &db::DataSet::scrolled, this, &PartyMainAddressEdits::aplicarMascaras);
        connect(partes_, &db::DataSet::stateChanged, this, &PartyMainAddressEdits::aplicarMascaras);
    }
}

void PartyMainAddressEdits::aplicarMascaras()
{
    if (!partes_->isOpen())
        return;
    // key() gives a null pointer for a column without a digits-only edit, and such a column is
    // masked without looking at the focus.
    for (const QString& c : setup_.telefonesMascarados) {
        // The phone being typed keeps its edit unmasked until it is left.
        if (QLineEdit* tel = telefones_.key(c); tel && tel->hasFocus())
            continue;
        if (partes_->hasField(c))
            DefinirMascaraTelefone(*partes_, c, false, false);
    }
}

bool PartyMainAddressEdits::consultarCep() const
{
    // By the time an edit receives its focus-out, the application already reports the widget that
    // takes the focus. Leaving towards the cancel button therefore skips the look-up instead of
    // delaying the cancellation.
    return partes_->state() == db::DataSet::State::Insert && CepConectado() &&
           QApplication::focusWidget() != cancelar_;
}

void PartyMainAddressEdits::escreverBusca(const QString& cep, const QString& rua, const QString& bairro,
                                          const QString& cidade, const QString& uf)
{
    // All five columns are overwritten together, so the address can't mix parts of two places. The
    // municipality code is not touched here.
    partes_->setValue(coluna("CEP"), cep);
    partes_->setValue(coluna("ENDERECO"), rua);
    partes_->setValue(coluna("BAIRRO"), bairro);
    partes_->setValue(coluna("CIDADE"), cidade);
    partes_->setValue(coluna("EST"), uf);
}

void PartyMainAddressEdits::CepExit()
{
    // The counterpart of EnderecoExit: this one needs a filled postal code and the other an empty
    // one, so leaving the street never replaces a postal code already given.
    if (!consultarCep() || cep_->text().trimmed().isEmpty())
        return;
    BuscaEndereco b;
    if (BuscarCep(b, cep_->text()))
        escreverBusca(b.Cep, b.Logradouro, b.Bairro, b.Cidade, b.Estado);
}

void PartyMainAddressEdits::EnderecoExit()
{
    if (!consultarCep() || !cep_->text().trimmed().isEmpty())
        return;
    BuscaEndereco b;
    if (BuscarCepPorLogradouro(b, endereco_->text(), estado_ ? estado_->currentText() : QString()))
        escreverBusca(b.Cep, b.Logradouro, b.Bairro, b.Cidade, b.Estado);
}

bool PartyMainAddressEdits::MunicipioExit()
{
    const QString texto = municipio_->text().trimmed();
    // True means "nothing to object to", which covers an empty code and a dataset that is not
    // being edited.
    if (!partes_->isEditing() || texto.isEmpty())
        return true;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    // Text that is not a whole number, such as "12a", skips the look-up and is refused just like
    // an unknown code.
    const auto m = ok ? PartyAddressLookups::doCodigo(codigo) : std::nullopt;
    if (!m) {
        MessageService::error(modulo(), QString::fromUtf8("Código inválido"));
        municipio_->setFocus();
        return false;
    }
    partes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
    partes_->setValue(coluna("CIDADE"), m->descricao);
    // A municipality without a state leaves the state already in the record as it is.
    if (!m->estado.isEmpty())
        partes_->setValue(coluna("EST"), m->estado);
    return true;
}

void PartyMainAddressEdits::CidadeExit()
{
    if (!partes_->isEditing())
        return;
    // The code is cleared before the look-up, so a city that isn't found doesn't keep the code of
    // the previous one. Typing an unknown name thus ends with a null code and the typed city.
    partes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), QVariant());
    if (const auto m = PartyAddressLookups::daCidade(cidade_->text())) {
        partes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
        if (!m->estado.isEmpty())
            partes_->setValue(coluna("EST"), m->estado);
    }
}

bool PartyMainAddressEdits::PaisExit()
{
    // The conditions run from cheap to costly: the country table is asked only when there is a
    // filled code in a record being edited.
    if (!partes_->isEditing() || pais_->text().trimmed().isEmpty() ||
        PartyAddressLookups::paisExiste(pais_->text()))
        return true;
    MessageService::error(modulo(), QString::fromUtf8("Sigla inválida"));
    pais_->setFocus();
    return false;
}

void PartyMainAddressEdits::PesquisarMunicipio()
{
    if (!partes_->isEditing())
        return;
    db::DataSet lista;
    QString chave, empresa;
    // `chave` receives the key of the chosen row. The text in the city edit is passed as the
    // search's parameter, even when it has not been checked yet.
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), QStringLiteral("CODMUN"),
                                QStringLiteral("MU_CODIGOMUNICIPIO"), QString::fromUtf8("Código Municipio"),
                                pesquisaCodMunCidadeSql(), QStringLiteral("TFrmCadCodMun"), chave, empresa, 30,
                                QString(), pesquisaCodMunParametros(cidade_->text()));
    bool ok = false;
    const int codigo = chave.trimmed().toInt(&ok);
    // An empty key does not convert to a number, so closing the search without a choice changes
    // nothing.
    if (!ok)
        return;
    // The chosen code is looked up again to obtain the description and state, which keeps code,
    // city and state consistent as in MunicipioExit.
    if (const auto m = PartyAddressLookups::doCodigo(codigo)) {
        partes_->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), m->codigo);
        partes_->setValue(coluna("CIDADE"), m->descricao);
        if (!m->estado.isEmpty())
            partes_->setValue(coluna("EST"), m->estado);
    }
}

void PartyMainAddressEdits::PesquisarPais()
{
    if (!partes_->isEditing())
        return;
    db::DataSet lista;
    QString chave, empresa;
    ui::TfgpPesqQ::PesquisarSQL(&lista, QString(), QStringLiteral("TABELA_PAISES"), QStringLiteral("SIGLA"),
                                QStringLiteral("Sigla"), PartyAddressLookups::pesquisaPaisesSql(), QString(),
                                chave, empresa, 30);
    if (!chave.trimmed().isEmpty())
        partes_->setValue(coluna("PAIS"), chave.trimmed());
    // The focus returns to the edit whether or not a row was chosen, so leaving it afterwards runs
    // PaisExit on the result.
    pais_->setFocus();
}

void PartyMainAddressEdits::EmailClick()
{
    // An empty e-mail is ignored without a message, since a click may simply be the start of
    // typing; the message is for text that can't be turned into a link.
    if (email_->text().trimmed().isEmpty())
        return;
    if (const auto url = ClientWebLinks::email(email_->text()))
        ClientWebLinks::abrir(*url);
    else
        MessageService::information(modulo(), QStringLiteral("e-Mail incorreto, favor verificar!"));
}

void PartyMainAddressEdits::SiteClick()
{
    // Unlike the e-mail, a site that gives no link is passed over silently.
    if (const auto url = ClientWebLinks::site(site_->text()))
        ClientWebLinks::abrir(*url);
}

bool PartyMainAddressEdits::eventFilter(QObject* watched, QEvent* event)
{
    try {
        auto* tel = qobject_cast<QLineEdit*>(watched);
        const QString c = tel ? telefones_.value(tel) : QString();
        // `c` stays empty for anything but a registered phone. A phone whose column isn't masked
        // falls through to the branches below, where nothing matches it.
        if (!c.isEmpty() && setup_.telefonesMascarados.contains(c)) {
            // Typed without its mask; masked again by the length typed.
            if (event->type() == QEvent::FocusIn)
                RemoverMascaraCampo(*partes_, c);
            else if (event->type() == QEvent::FocusOut && !tel->text().trimmed().isEmpty())
                DefinirMascaraTelefone(*partes_, c, false, false);
        } else if (event->type() == QEvent::FocusOut) {
            if (watched == cep_)
                CepExit();
            else if (watched == endereco_)
                EnderecoExit();
            else if (watched == municipio_)
                MunicipioExit();
            else if (watched == cidade_)
                CidadeExit();
            else if (watched == pais_)
                PaisExit();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (watched == email_)
                EmailClick();
            else if (watched == site_)
                SiteClick();
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            // Returning true keeps a handled F2 from the edit. Where the form has no search button
            // the key goes on as usual.
            if (watched == municipio_ && !setup_.botaoMunicipio.isEmpty()) {
                PesquisarMunicipio();
                return true;
            }
            if (watched == pais_ && !setup_.botaoPais.isEmpty()) {
                PesquisarPais();
                return true;
            }
        }
    } catch (const std::exception& e) {
        MessageService::error(modulo(), QString::fromUtf8(e.what()));
    }
    // Focus and mouse events go on to the edit even after their handler has run, because the edit
    // needs them for its own cursor and selection.
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
