#include "scope/Motores.h"

#include "catalogue/CatalogoSerie.h"
#include "db/Connection.h"
#include "db/Memoria.h"
#include "db/Sql.h"
#include "scope/Comum.h"
#include "text/Numero.h"
#include "units/Unidades.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace vortiga::escopo::motor {

namespace {

// A motor power as the lists show it, in the interface language's format.
QString comVirgula(double v)
{
    return numero::mostra(v);
}

// The first motor in key order, its text columns in byte order on both databases.
QString ordemChave(const QSqlDatabase& db)
{
    return QStringLiteral(" ORDER BY ") + db::ordemBytes(db, QStringLiteral("MOTOR_FABRICANTE")) +
           QStringLiteral(", MOTOR_ROTACAO, MOTOR_FREQUENCIA, MOTOR_POTENCIA, ") +
           db::ordemBytes(db, QStringLiteral("MOTOR_PROTECAO, CARCACA, MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA"));
}

// The conditions of a look-up ("column = value"), tested on the motors of the speed class read once
// (motoresDaClasse) as the database tests them: a text column by its text, a number column by its
// value, NULL meeting none. `ok` turns false when a required value is missing or is not a number
// (the look-up then finds nothing).
struct Condicao {
    struct Termo {
        QString coluna;
        QVariant valor;
        bool numero = false;
    };
    std::vector<Termo> termos;
    std::optional<int> classe; // MOTOR_ROTACAO
    bool ok = true;

    // Whether the motor `r` meets every term (NULL meets none).
    bool aceita(const QSqlRecord& r) const
    {
        for (const Termo& t : termos) {
            const QVariant v = r.value(t.coluna);
            if (v.isNull())
                return false;
            if (t.numero ? v.toDouble() != t.valor.toDouble() : v.toString() != t.valor.toString())
                return false;
        }
        return true;
    }

    void texto(const char* coluna, const QString& valor)
    {
        if (valor.isEmpty()) {
            ok = false;
            return;
        }
        acrescenta(coluna, valor);
    }
    void numerico(const char* coluna, const QString& valor)
    {
        const std::optional<double> n = paraNumero(valor);
        if (!n) {
            ok = false;
            return;
        }
        acrescenta(coluna, *n);
    }
    // MOTOR_ROTACAO: the class whose motors are read.
    void rotacao(int valor) { classe = valor; }

private:
    void acrescenta(const char* coluna, const QVariant& valor)
    {
        termos.push_back({QLatin1String(coluna), valor, valor.typeId() != QMetaType::QString});
    }
};

// The catalogue's motors of a speed class, with every column the lists filter and show by, in key
// order, read once for the session: each list and look-up below is taken from them as its own
// statement would take it from the table.
db::Linhas motoresDaClasse(const QSqlDatabase& db, int classe)
{
    const db::Leitura l = leituraMotoresDaClasse(db, classe);
    return db::leCatalogo(db, l.sql, l.valores);
}

// The first motor of the class, in key order, meeting `c`.
std::optional<QSqlRecord> primeiroMotor(const QSqlDatabase& db, const Condicao& c)
{
    if (!c.ok || !c.classe)
        return std::nullopt;
    for (const QSqlRecord& r : motoresDaClasse(db, *c.classe))
        if (c.aceita(r))
            return r;
    return std::nullopt;
}

// Class, frequency, maker and power: the base of the lists below the power.
Condicao basePotencia(const Filtro& f)
{
    Condicao c;
    c.rotacao(f.classe);
    c.numerico("MOTOR_FREQUENCIA", f.frequencia);
    c.texto("MOTOR_FABRICANTE", f.fabricante);
    c.numerico("MOTOR_POTENCIA", f.potencia);
    return c;
}

QStringList lista(const QSqlDatabase& db, const char* coluna, const Condicao& c)
{
    if (!c.ok || !c.classe)
        return {};
    // SELECT DISTINCT coluna FROM MOTOR WHERE …, from the motors of the class.
    QStringList l;
    for (const QSqlRecord& r : motoresDaClasse(db, *c.classe))
        if (c.aceita(r)) {
            const QString v = r.value(QLatin1String(coluna)).toString();
            if (!l.contains(v))
                l << v;
        }
    ordena(l);
    return l;
}

} // namespace

QString polos(int sincrona)
{
    switch (sincrona) {
    case 750:
    case 900: return QStringLiteral("8");
    case 1000:
    case 1200: return QStringLiteral("6");
    case 1500:
    case 1800: return QStringLiteral("4");
    case 3000:
    case 3600: return QStringLiteral("2");
    default: return {};
    }
}

namespace {

// The poles of the synchronous speed that a speed runs at or just below (above the speed of two
// poles more); 0 for none.
int numeroDePolos(int rotacao, int frequencia)
{
    const double f = frequencia == 50 ? 50 : 60;
    for (int p = 2; p <= 12; p += 2)
        if (rotacao <= 120 * f / p && rotacao > 120 * f / (p + 2))
            return p;
    return 0;
}

} // namespace

int rotacaoSincrona(int rotacao, int frequencia)
{
    const int p = numeroDePolos(rotacao, frequencia);
    return p == 0 ? 0 : 120 * (frequencia == 50 ? 50 : 60) / p;
}

QString polosDaRotacao(int rotacao, int frequencia)
{
    const int p = numeroDePolos(rotacao, frequencia);
    return p == 0 ? QString() : QString::number(p);
}

namespace {

// A speed and a frequency as a page shows them (in the interface language: "1.750" is 1750 in
// Portuguese): nothing for a speed that is not a whole number; a frequency that is none is 60 Hz.
std::optional<std::pair<int, int>> rotacaoEFrequencia(const QString& rotacao, const QString& frequencia)
{
    const numero::Leitura r = numero::le(rotacao, numero::Campo::inteiro().entre(0, 1e9));
    if (!r.valor)
        return std::nullopt;
    const numero::Leitura f = numero::le(frequencia, numero::Campo::inteiro().entre(0, 1e9));
    return std::pair(static_cast<int>(*r.valor), f.valor ? static_cast<int>(*f.valor) : 60);
}

} // namespace

QString polosDaRotacao(const QString& rotacao, const QString& frequencia)
{
    const auto rf = rotacaoEFrequencia(rotacao, frequencia);
    return rf ? polosDaRotacao(rf->first, rf->second) : QString();
}

int rotacaoSincrona(const QString& rotacao, const QString& frequencia)
{
    const auto rf = rotacaoEFrequencia(rotacao, frequencia);
    return rf ? rotacaoSincrona(rf->first, rf->second) : 0;
}

std::optional<db::Leitura> leituraRotacaoCatalogoDaLinha(const QString& modelo, const QString& rotacao, const QString& frequencia)
{
    const std::optional<double> r = numeroLido(rotacao);
    const std::optional<double> f = numeroLido(frequencia);
    if (!r || !f || *r < 0 || *r > 100000 || *f <= 0 || *f > 1000)
        return std::nullopt;
    return catalogo::leituraRotacaoCatalogoDaLinha(modelo, static_cast<int>(std::lround(*f)), static_cast<int>(std::lround(*r)));
}

int rotacaoCatalogoDaLinha(const QSqlDatabase& db, const QString& modelo, const QString& rotacao, const QString& frequencia)
{
    const std::optional<double> r = numeroLido(rotacao);
    const std::optional<double> f = numeroLido(frequencia);
    if (!r || !f || *r < 0 || *r > 100000 || *f <= 0 || *f > 1000)
        return 0;
    return catalogo::rotacaoCatalogoDaLinha(db, modelo, static_cast<int>(std::lround(*f)), static_cast<int>(std::lround(*r)));
}

Mensagem motivoDaRotacaoCatalogo(const QString& modelo, const QString& tamanho, const QString& rotacao,
                                 const QString& frequencia, int rotacaoCatalogo, bool motoresNaRotacao)
{
    if (rotacaoCatalogo <= 0)
        return Mensagem("O modelo %1 não tem curvas no catálogo para %2 rpm a %3 Hz: os motores do tamanho são listados "
                        "pela rotação do catálogo, e a linha não tem uma")
            .arg(modelo.trimmed())
            .arg(rotacao.trimmed())
            .arg(frequencia.trimmed());
    if (!motoresNaRotacao)
        return Mensagem("O catálogo não tem motores do tamanho %1 a %2 rpm, a rotação do catálogo da linha")
            .arg(tamanho.trimmed())
            .arg(rotacaoCatalogo);
    return {};
}

double corteDuasCasasValor(double valor)
{
    QString t = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        t.truncate(std::min(t.size(), ponto + 3));
    return t.toDouble();
}

QString corteDuasCasas(double valor)
{
    if (!std::isfinite(valor))
        return {};
    return numero::mostra(corteDuasCasasValor(valor));
}

db::Leitura leituraFabricantes()
{
    return db::doCatalogo(QStringLiteral("SELECT DISTINCT MOTOR_FABRICANTE FROM MOTOR"));
}

db::Leitura leituraMotoresDaClasse(const QSqlDatabase& db, int classe)
{
    return db::doCatalogo(QStringLiteral("SELECT MOTOR_FREQUENCIA, MOTOR_FABRICANTE, MOTOR_POTENCIA, MOTOR_PROTECAO, CARCACA, "
                                         "MOTOR_VOLTAGEM, FORMA_CONSTRUTIVA, MOTOR_NUM_FASES, ISOLACAO, COD_SYMIX, DIAM_EIXO "
                                         "FROM MOTOR WHERE MOTOR_ROTACAO = ?") +
                              ordemChave(db),
                          {classe});
}

QStringList fabricantes(const QSqlDatabase& db)
{
    // Read once for the session.
    const db::Leitura leitura = leituraFabricantes();
    QStringList l = db::colunaDoCatalogo(db, leitura.sql, leitura.valores);
    ordena(l);
    return l;
}

Potencias potencias(const QSqlDatabase& db, const Filtro& f, double minima, double recomendada)
{
    Potencias r;
    Condicao c;
    c.texto("MOTOR_FABRICANTE", f.fabricante);
    c.rotacao(f.classe);
    c.numerico("MOTOR_FREQUENCIA", f.frequencia);
    if (!c.ok || !std::isfinite(minima))
        return r;
    const double limite = corteDuasCasasValor(minima);
    // SELECT DISTINCT MOTOR_POTENCIA … AND MOTOR_POTENCIA >= limite ORDER BY MOTOR_POTENCIA, from the
    // motors of the class.
    std::set<double> distintas;
    for (const QSqlRecord& m : motoresDaClasse(db, f.classe))
        if (c.aceita(m) && !m.isNull(QStringLiteral("MOTOR_POTENCIA")) && m.value(QStringLiteral("MOTOR_POTENCIA")).toDouble() >= limite)
            distintas.insert(m.value(QStringLiteral("MOTOR_POTENCIA")).toDouble());
    int abaixo = 0;
    for (const double p : distintas) {
        if (r.potencias.size() >= kMaximoPotencias)
            break;
        r.potencias << comVirgula(p);
        if (p < recomendada)
            ++abaixo;
    }
    r.selecionada = abaixo < r.potencias.size() ? abaixo : -1;
    return r;
}

QStringList protecoes(const QSqlDatabase& db, const Filtro& f) { return lista(db, "MOTOR_PROTECAO", basePotencia(f)); }

QStringList carcacas(const QSqlDatabase& db, const Filtro& f)
{
    Condicao c = basePotencia(f);
    c.texto("MOTOR_PROTECAO", f.protecao);
    return lista(db, "CARCACA", c);
}

QStringList voltagens(const QSqlDatabase& db, const Filtro& f)
{
    Condicao c = basePotencia(f);
    c.texto("MOTOR_PROTECAO", f.protecao);
    c.texto("CARCACA", f.carcaca);
    return lista(db, "MOTOR_VOLTAGEM", c);
}

Eletricos eletricos(const QSqlDatabase& db, const Filtro& f)
{
    Eletricos e;
    Condicao c = basePotencia(f);
    c.texto("MOTOR_PROTECAO", f.protecao);
    c.texto("MOTOR_VOLTAGEM", f.voltagem);
    c.texto("CARCACA", f.carcaca);
    if (!c.ok)
        return e;
    const std::optional<QSqlRecord> m = primeiroMotor(db, c);
    if (!m)
        return e;
    e.encontrado = true;
    e.forma = m->value(QStringLiteral("FORMA_CONSTRUTIVA")).toString().trimmed();
    e.fases = m->value(QStringLiteral("MOTOR_NUM_FASES")).toString().trimmed();
    e.isolacao = m->value(QStringLiteral("ISOLACAO")).toString().trimmed();
    e.codigo = m->value(QStringLiteral("COD_SYMIX")).toString().trimmed();
    return e;
}

db::Leitura leituraPeso(const QString& codigo)
{
    return db::doPasso(QStringLiteral("SELECT ACESSORIO_PESO FROM ACESSORIOS WHERE COD_SYMIX = ?"), {codigo});
}

QVariant pesoGuardado(const QSqlDatabase& db, const QString& codigo)
{
    const db::Leitura l = leituraPeso(codigo);
    const db::Linhas r = db::leDoPasso(db, l.sql, l.valores);
    return r.empty() ? QVariant() : r.front().value(0);
}

QString peso(const QSqlDatabase& db, const QString& codigo)
{
    if (codigo.isEmpty())
        return {};
    const QVariant v = pesoGuardado(db, codigo);
    if (!v.isValid() || v.isNull())
        return {};
    const std::optional<double> n = paraNumero(v.toString());
    return n ? numero::mostra(*n) : v.toString().trimmed();
}

int diametroEixo(const QSqlDatabase& db, const Filtro& f, const QString& forma, Condicoes modo)
{
    Condicao c;
    const bool todas = modo == Condicoes::Todas;
    auto texto = [&](const char* coluna, const QString& v) {
        if (todas || !v.isEmpty())
            c.texto(coluna, v);
    };
    auto numerico = [&](const char* coluna, const QString& v) {
        if (todas || !v.trimmed().isEmpty())
            c.numerico(coluna, v);
    };
    texto("MOTOR_FABRICANTE", f.fabricante);
    c.rotacao(f.classe);
    numerico("MOTOR_FREQUENCIA", f.frequencia);
    numerico("MOTOR_POTENCIA", f.potencia);
    texto("MOTOR_PROTECAO", f.protecao);
    texto("CARCACA", f.carcaca);
    c.texto("FORMA_CONSTRUTIVA", forma);
    texto("MOTOR_VOLTAGEM", f.voltagem);
    if (!c.ok)
        return 0;
    const std::optional<QSqlRecord> m = primeiroMotor(db, c);
    if (!m || m->isNull(QStringLiteral("DIAM_EIXO")))
        return 0;
    return m->value(QStringLiteral("DIAM_EIXO")).toInt();
}

std::optional<double> PotenciasDaLinha::noCatalogo(const QString& daLinha) const
{
    const std::optional<double> v = numeroDigitado(daLinha);
    if (!v)
        return std::nullopt;
    return paraBase(*v, fator);
}

double PotenciasDaLinha::noCatalogo(double daLinha) const
{
    return paraBase(daLinha, fator);
}

QString PotenciasDaLinha::noCatalogoTexto(const QString& daLinha) const
{
    const std::optional<double> v = noCatalogo(daLinha);
    if (!v)
        return {};
    // A converted power is rounded to the hundredth (6,64 kW is 9,0279 cv: 9,03, never 9,02).
    return fator == 1.0 ? numero::mostra(*v) : numero::mostra(std::round(*v * 100.0) / 100.0);
}

double PotenciasDaLinha::naLinha(double doCatalogo) const
{
    return fator == 1.0 ? doCatalogo : std::round(daBase(doCatalogo, fator) * 100.0) / 100.0;
}

namespace {

PotenciasDaLinha potenciasDoFator(const QVariant& f)
{
    bool ok = false;
    const double fator = f.toDouble(&ok);
    PotenciasDaLinha p;
    if (ok && std::isfinite(fator) && fator > 0)
        p.fator = fator;
    return p;
}

} // namespace

PotenciasDaLinha potenciasDaProposta(const QSqlDatabase& db, const QString& numero, const QString& versao)
{
    const QVariant f =
        db::scalar(db,
                   QStringLiteral("SELECT P.P_FATOR FROM PROPOSTA R JOIN PADROES_UNITARIOS P ON P.NOME_PADRAO_UNITARIO = "
                                  "R.NOME_PADRAO_UNITARIO WHERE R.NUM_PROPOSTA = ? AND R.VERSAO_PROPOSTA = ?"),
                   {numero, versao});
    return potenciasDoFator(f);
}

PotenciasDaLinha potenciasDaProposta(const QSqlDatabase& db, const std::optional<QSqlRecord>& proposta)
{
    const std::optional<QSqlRecord> padrao = linhaPadraoDaProposta(db, proposta);
    if (!padrao)
        return {};
    return potenciasDoFator(padrao->value(QStringLiteral("P_FATOR")));
}

} // namespace vortiga::escopo::motor
