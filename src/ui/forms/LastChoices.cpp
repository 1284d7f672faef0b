#include "ui/forms/LastChoices.h"

#include "common/IniRoutines.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <vector>

namespace kv::ui {
namespace {

const QString kArquivoEscolhas = QStringLiteral("KVMARLO.INI");

struct CampoLembrado {
    QString chave;
    QPointer<QWidget> widget;
    std::vector<QPointer<QRadioButton>> grupo;
};

void restaurarGrupo(const std::vector<QPointer<QRadioButton>>& grupo, const QString& salvo)
{
    bool ok = false;
    const int i = salvo.toInt(&ok);
    if (ok && i >= 0 && i < int(grupo.size()) && grupo[std::size_t(i)])
        grupo[std::size_t(i)]->setChecked(true);
}

QString estadoDoGrupo(const std::vector<QPointer<QRadioButton>>& grupo)
{
    for (std::size_t i = 0; i < grupo.size(); ++i)
        if (grupo[i] && grupo[i]->isChecked())
            return QString::number(i);
    return QStringLiteral("0");
}

void restaurarCampo(QWidget* w, const QString& salvo)
{
    bool ok = false;
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        // Unchecking one radio button would leave its group without a choice.
        if (salvo == QLatin1String("S"))
            radio->setChecked(true);
    } else if (auto* botao = qobject_cast<QAbstractButton*>(w)) {
        botao->setChecked(salvo == QLatin1String("S"));
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        const int i = salvo.toInt(&ok);
        if (ok && i >= 0 && i < lista->count())
            lista->setCurrentIndex(i);
    } else if (auto* numero = qobject_cast<QSpinBox*>(w)) {
        const int v = salvo.toInt(&ok);
        if (ok && v >= numero->minimum() && v <= numero->maximum())
            numero->setValue(v);
    } else if (auto* texto = qobject_cast<QLineEdit*>(w)) {
        texto->setText(salvo);
    }
}

QString estadoDoCampo(const QWidget* w)
{
    if (auto* botao = qobject_cast<const QAbstractButton*>(w))
        return botao->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    if (auto* lista = qobject_cast<const QComboBox*>(w))
        return QString::number(lista->currentIndex());
    if (auto* numero = qobject_cast<const QSpinBox*>(w))
        return QString::number(numero->value());
    if (auto* texto = qobject_cast<const QLineEdit*>(w))
        return texto->text();
    return {};
}

// Writes the fields when the form it watches receives its close event.
class GravadorDeEscolhas : public QObject {
public:
    GravadorDeEscolhas(QWidget* form, std::vector<CampoLembrado> campos)
        : QObject(form), secao_(form->objectName()), campos_(std::move(campos))
    {
        form->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Close)
            gravar();
        return false;
    }

private:
    void gravar() const
    {
        for (const CampoLembrado& c : campos_) {
            if (!c.grupo.empty())
                GravarIni(secao_, c.chave, estadoDoGrupo(c.grupo), kArquivoEscolhas);
            else if (c.widget)
                GravarIni(secao_, c.chave, estadoDoCampo(c.widget), kArquivoEscolhas);
        }
    }

    QString secao_;
    std::vector<CampoLembrado> campos_;
};

}  // namespace

void LembrarEscolhas(QWidget* form, std::initializer_list<EscolhaLembrada> campos)
{
    const QString secao = form->objectName();
    std::vector<CampoLembrado> lembrados;
    lembrados.reserve(campos.size());
    for (const EscolhaLembrada& e : campos) {
        CampoLembrado c{QString::fromLatin1(e.chave), e.campo, {}};
        for (QRadioButton* b : e.grupo)
            c.grupo.emplace_back(b);
        // A key never written keeps the field's default, whatever its kind.
        const QString ausente = QStringLiteral("\x01");
        const QString salvo = LerIni(secao, c.chave, ausente, kArquivoEscolhas);
        if (salvo != ausente) {
            if (!c.grupo.empty())
                restaurarGrupo(c.grupo, salvo);
            else if (c.widget)
                restaurarCampo(c.widget, salvo);
        }
        lembrados.push_back(std::move(c));
    }
    new GravadorDeEscolhas(form, std::move(lembrados));
}

}  // namespace kv::ui
