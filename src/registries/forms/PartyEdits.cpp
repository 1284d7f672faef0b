/*
 * Typing rules and display helpers for the edits of a party page. Validators limit which
 * characters can be typed, and small event filters add what a validator can't do: swallowing a key
 * or changing a field's mask when focus arrives. The validators and filters are created with the
 * edit as parent, so they die with it and the caller keeps no pointer to them.
 */
#include "registries/forms/PartyEdits.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/RegistryQueries.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace kv::registries {

QString empresa()
{
    return configuracaoEmpresa().CECODEMP;
}

void semLetras(QLineEdit* edit)
{
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^A-Za-z]*")), edit));
}

void soDigitos(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

namespace {

class NoBackspace : public QObject {
public:
    explicit NoBackspace(QLineEdit* edit) : QObject(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true consumes the key press before the edit sees it; every other event passes
        // through, including the Delete key.
        return event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace;
    }
};

}  // namespace

void soLetras(QLineEdit* edit, int largura)
{
    edit->setMaxLength(largura);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]*")), edit));
    new NoBackspace(edit);
}

void preencherEstados(QComboBox* combo)
{
    combo->setEditable(true);
    combo->addItems(siglasEstados());
}

namespace {

class TypingMask : public QObject {
public:
    TypingMask(QLineEdit* edit, db::DataSet* dataSet, const QString& campo, const QString& digitacao)
        : QObject(edit), dataSet_(dataSet), campo_(campo), digitacao_(digitacao)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter runs before the edit handles its own focus event. The dataset is not owned
        // here and may be destroyed before the edit, hence the QPointer check.
        if (event->type() == QEvent::FocusIn && dataSet_)
            dataSet_->setEditMask(campo_, digitacao_);
        return false;
    }

private:
    QPointer<db::DataSet> dataSet_;
    QString campo_;
    QString digitacao_;
};

}  // namespace

void mascaraAoDigitar(QLineEdit* edit, db::DataSet* dataSet, const QString& campo, const QString& digitacao)
{
    new TypingMask(edit, dataSet, campo, digitacao);
}

QString cnpjMostrado(const QString& valor)
{
    // "012345678901234" (15 characters) becomes "12345678901234"; a 14-character value starting
    // with 0 is returned whole, because there the zero belongs to the number.
    return valor.size() == 15 && valor.startsWith(QLatin1Char('0')) ? valor.mid(1) : valor;
}

}  // namespace kv::registries
