/*
 * Fills the marked fields of a form from a stored profile when it is first shown, and writes them
 * back when it ends. The form's object name, the user's id and the profile name together select
 * the stored values, and each field is matched by its own object name. Choosing another profile in
 * the bar loads that one. Storage errors while loading or saving values are swallowed, so they
 * keep the form neither from opening nor from closing.
 */
#include "ui/forms/TFormBase.h"

#include "platform/MessageService.h"
#include "ui/ProfileStore.h"
#include "ui/WidgetTag.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::ui {

TFrame1::TFrame1(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedHeight(30);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(QStringLiteral("Carregar Perfil"), this));
    cbPerfis = new QComboBox(this);
    cbPerfis->setObjectName(QStringLiteral("cbPerfis"));
    cbPerfis->setEditable(true);
    cbPerfis->setEditText(QStringLiteral("Selecione Perfil"));
    l->addWidget(cbPerfis, 1);
    btnPerfil = new QPushButton(QStringLiteral("Adicionar Perfil"), this);
    btnPerfil->setObjectName(QStringLiteral("btnPerfil"));
    l->addWidget(btnPerfil);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = lblStatus->font();
    f.setPointSize(10);
    lblStatus->setFont(f);
    lblStatus->hide();
    l->addWidget(lblStatus);
}

void TFrame1::Status(const QString& texto)
{
    // Pending events are handled here, so other slots can run inside a call to Status; callers
    // must not assume that nothing happens in between.
    QApplication::processEvents();
    lblStatus->setText(texto);
    lblStatus->setVisible(!texto.isEmpty());
}

TFormBase::TFormBase(QWidget* parent) : QDialog(parent)
{
    Frame1 = new TFrame1(this);
    // The question is a replaceable function, so the form can get a name without this input box. A
    // cancelled box gives an empty text, which btnPerfilClick takes as no name.
    perguntarNome = [this] {
        return QInputDialog::getText(this, QStringLiteral("Novo Perfil"), QStringLiteral("Nome:"));
    };
    connect(Frame1->btnPerfil, &QPushButton::clicked, this, &TFormBase::btnPerfilClick);
    // QComboBox sends activated only for a choice made by the user, so filling the list in
    // showEvent or adding a profile starts no loading.
    connect(Frame1->cbPerfis, qOverload<int>(&QComboBox::activated), this, [this] { carregarValores(); });
}

int TFormBase::usuario() const
{
    return users::loggedUser().id();
}

QString TFormBase::perfilAtual() const
{
    // isHidden is true only for a bar that was itself hidden, not for one whose form is not on
    // screen yet, so the answer is also right before the form is shown.
    return Frame1->isHidden() ? QString::fromLatin1(ProfileStore::kDefault) : Frame1->cbPerfis->currentText();
}

void TFormBase::carregarValores()
{
    const ProfileStore store(objectName(), usuario());
    try {
        Frame1->Status(QStringLiteral("Carregando Valores"));
        const QMap<QString, QString> values = store.carregar(perfilAtual());
        for (QWidget* w : findChildren<QWidget*>()) {
            // A field without a stored value keeps what it already shows.
            if (widgetTag(w) != 1 || !values.contains(w->objectName()))
                continue;
            const QString v = values.value(w->objectName());
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(v);
            else if (auto* c = qobject_cast<QCheckBox*>(w))
                c->setChecked(v.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || v.toInt() != 0);
            else if (auto* r = qobject_cast<QRadioButton*>(w))
                r->setChecked(v.toInt() != 0);
        }
    } catch (const std::exception&) {
        // A value that does not convert or a database error ends the loading.
    }
    Frame1->Status(QString());
}

void TFormBase::gravarValores()
{
    QList<QPair<QString, QString>> values;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (widgetTag(w) != 1)
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QString t = e->text().trimmed();
            // A date mask left blank, such as "  /  /", trims to "/  /" and is stored as an empty
            // text.
            if (t == QLatin1String("/  /"))
                t.clear();
            values.append({w->objectName(), t});
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // Checked is stored as -1 and unchecked as 0; on loading, a number other than zero
            // means checked, and a check box also takes "true" in upper or lower case.
            values.append({w->objectName(), c->isChecked() ? QStringLiteral("-1") : QStringLiteral("0")});
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            values.append({w->objectName(), r->isChecked() ? QStringLiteral("-1") : QStringLiteral("0")});
        }
    }
    Frame1->Status(QStringLiteral("Gravando Valores"));
    try {
        ProfileStore(objectName(), usuario()).gravar(perfilAtual(), values);
    } catch (const std::exception&) {
        // The save rolled back; the form closes as it would.
    }
    Frame1->Status(QString());
}

void TFormBase::btnPerfilClick()
{
    const QString nome = perguntarNome ? perguntarNome() : QString();
    if (nome.isEmpty())
        return;
    const ProfileStore store(objectName(), usuario());
    // The name joins the list only after the store has accepted it.
    if (!store.adicionar(nome)) {
        MessageService::warning(windowTitle(), QString::fromUtf8("Perfil já existe!"));
        return;
    }
    Frame1->cbPerfis->addItem(nome);
}

void TFormBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    // Showing the form again does not reload it, so what the user typed before it was hidden
    // stays. The list is filled before carregarValores runs, because perfilAtual reads the profile
    // from it.
    loaded_ = true;
    Frame1->Status(QStringLiteral("Carregando Lista de Perfis"));
    if (!Frame1->isHidden()) {
        const QStringList perfis = ProfileStore(objectName(), usuario()).perfis();
        Frame1->cbPerfis->clear();
        Frame1->cbPerfis->addItems(perfis);
        if (perfis.isEmpty())
            Frame1->cbPerfis->setEditText(QStringLiteral("Selecione Perfil"));
    }
    carregarValores();
}

void TFormBase::done(int result)
{
    // Accepting and rejecting both pass through done, so the values are saved even when the form
    // is cancelled.
    gravarValores();
    QDialog::done(result);
}

}  // namespace kv::ui
