/*
 * Connects the tax and invoicing widgets of a client form to the data set: yes/no radio pairs for
 * withholdings, and code edits linked to look-up tables. Each link gathers an edit, a label, a
 * button, a table and a search, and OperationLinks holds them together. Descriptions are refreshed
 * while browsing, and the save calls conferir to test the codes typed. F2 is caught by an event
 * filter on the link edits.
 */
#include "registries/forms/ClientTaxEdits.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "registries/ClientRules.h"
#include "registries/forms/FormChildren.h"
#include "registries/forms/RegistryLink.h"
#include "registries/forms/YesNoRadios.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace kv::registries {

namespace {

// Turns a search function that also needs a form name into one taking just the two strings it
// fills. The lambda keeps its own copy of the name, so it stays valid after this call returns.
operacoes::Preset preset(void (*p)(const QString&, QString&, QString&), const char* formCadastro)
{
    const QString form = QString::fromLatin1(formCadastro);
    return [p, form](QString& c, QString& r) { p(form, c, r); };
}

// Pairs a radio group's base name with its column. The names do not always mirror each other:
// rgDescontarISS goes with CL_DESTACAR_ISS, so neither can be derived from the other.
const char* const kRetencoes[][2] = {{"rgDescontarINSS", "CL_DESCONTAR_INSS"},
                                     {"rgDescontarIRRF", "CL_DESCONTAR_IRRF"},
                                     {"rgDescontarISS", "CL_DESTACAR_ISS"},
                                     {"rgDescontarContSocial", "CL_DESCONTAR_CONTSOCIAL"}};

}  // namespace

ClientTaxEdits::ClientTaxEdits(QWidget& form, db::DataSet* clientes)
    : QObject(&form), clientes_(clientes), links_(std::make_unique<OperationLinks>(clientes, this))
{
    for (const auto& [grupo, coluna] : kRetencoes) {
        // The two buttons of a pair are found by suffix: rgDescontarINSS gives rgDescontarINSSS
        // for yes and rgDescontarINSSN for no.
        const QString nome = QString::fromLatin1(grupo);
        retencoes_ << new YesNoRadios(clientes_, QString::fromLatin1(coluna),
                                      achar<QRadioButton>(form, nome + QLatin1Char('S')),
                                      achar<QRadioButton>(form, nome + QLatin1Char('N')));
    }

    // The stamp, the note and the activity edits are bound to their columns
    // (the code is the stored key); the CFOP edit shows the nature's code and
    // stores its key.
    const auto adicionar = [&](const char* coluna, const char* edit, const char* botao, const char* rotulo,
                               const LinkTable& t, operacoes::Preset p) {
        const QString nome = QString::fromLatin1(edit);
        // The edit's name decides how the link stores its code. DBEdCR_REGISTRO has the prefix, so
        // the link gets no column of its own and the column is noted in campoDoEdit;
        // MaNo_Registro2 lacks it, so its column is passed to the link. Renaming an edit can
        // therefore change where its code is kept.
        const bool ligado = nome.startsWith(QLatin1String("DBEd"));
        RegistryLink* l = links_->adicionar(ligado ? QString() : QString::fromLatin1(coluna),
                                            achar<QLineEdit>(form, nome),
                                            achar<QLabel>(form, QString::fromLatin1(rotulo)),
                                            achar<QToolButton>(form, QString::fromLatin1(botao)), t,
                                            operacoes::pesquisa(t, std::move(p)));
        if (ligado)
            l->campoDoEdit = QString::fromLatin1(coluna);
        return l;
    };
    comMensagem(adicionar("CR_REGISTRO", "DBEdCR_REGISTRO", "SpCarimbo", "lbCarimbo", operacoes::carimbo(),
                          operacoes::pesquisaCarimbo()),
                "CARIMBO inexistente.");
    comMensagem(adicionar("OBS_REGISTRO", "DBEdOBS_REGISTRO", "SpObsPadrao", "lbObsPadrao",
                          operacoes::tabelaDeLink("OBSERVACAO_PADRAO", "OBS_Registro", "OBS_Registro", "OBS_Titulo", true),
                          preset(&ui::PesquisaObservacaoPadrao, "TFrmCadOBSPadrao")),
                "Observação-padrão inexistente.");
    // This link gets no message of its own here, unlike the other three.
    adicionar("NO_REGISTRO", "MaNo_Registro2", "SpNatureza", "lbNatureza", operacoes::natureza(),
              operacoes::pesquisaNatureza());
    RegistryLink* atividade =
        adicionar("AT_CODIGO", "DBEdAT_CODIGO", "SpAtividade", "lbAtividade",
                  operacoes::tabelaDeLink("Atividade", "At_Codigo", "At_Codigo", "At_Descricao", false),
                  preset(&ui::PesquisaAtividade, "TfrmCadAtividade"));
    comMensagem(atividade, "Atividade inexistente.");
    // The activity is the one link with a normalising step, which puts typed codes through
    // ClientRules.
    atividade->normalizar = [](const QString& t) { return ClientRules::codigoAtividade(t); };
    // Must follow the last adicionar call, since only links already in the list get the F2 filter.
    for (RegistryLink* l : links_->links())
        l->edit()->installEventFilter(this);

    sequencia_ = achar<QLineEdit>(form, QStringLiteral("DBEdCL_SEQCARIMBO"));
    // editingFinished comes on Enter as well as on losing the focus, so the sequence is checked in
    // both cases.
    connect(sequencia_, &QLineEdit::editingFinished, this, &ClientTaxEdits::DBEdCL_SEQCARIMBOExit);

    // Scrolling brings another client, and a state change covers the return to browsing after a
    // save or cancel; both need the descriptions read again.
    connect(clientes_, &db::DataSet::scrolled, this, &ClientTaxEdits::mostrar);
    connect(clientes_, &db::DataSet::stateChanged, this, &ClientTaxEdits::mostrar);
}

ClientTaxEdits::~ClientTaxEdits() = default;

// Does nothing while the record is being edited, so entering the edit state does not reload the
// links over what the user is working on.
void ClientTaxEdits::mostrar()
{
    if (!clientes_->isEditing())
        links_->mostrar();
}

void ClientTaxEdits::limpar()
{
    links_->limpar();
}

// Blank edits are skipped, so these codes are optional here. The loop stops at the first link
// whose exit check fails: with a bad stamp and a bad activity, only the stamp is reported, and the
// activity comes up at the next attempt.
QLineEdit* ClientTaxEdits::conferir()
{
    for (RegistryLink* l : links_->links())
        if (!l->edit()->text().trimmed().isEmpty() && !l->sair())
            return l->edit();
    return nullptr;
}

// Reads the column rather than the edit's text. A null value passes, so the sequence may be left
// empty.
void ClientTaxEdits::DBEdCL_SEQCARIMBOExit()
{
    if (!clientes_->isEditing())
        return;
    const QVariant valor = clientes_->value(QStringLiteral("CL_SEQCARIMBO"));
    if (valor.isNull() || ClientRules::sequenciaCarimboValida(valor.toInt()))
        return;
    // The value stays as typed: the message only warns.
    MessageService::error(ui::TKvRegistryForm::nomeModulo(),
                          QString::fromUtf8("Valor inválido. Informe um numero de 1 a 5"));
    // Brings the user back to the edit once the message is closed, without blocking the save by
    // itself.
    sequencia_->setFocus();
}

// F2 in a link's edit is consumed even while browsing, when no search runs; in other widgets it
// goes on as usual.
bool ClientTaxEdits::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        for (RegistryLink* l : links_->links())
            if (l->edit() == watched) {
                if (clientes_->isEditing())
                    l->pesquisar();
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
