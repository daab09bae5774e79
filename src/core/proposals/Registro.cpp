#include "proposals/Registro.h"

#include "cadastros/Equipe.h"
#include "db/Memoria.h"
#include "install/Instalacao.h"
#include "proposals/Linhas.h"
#include "units/Unidades.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace vortiga::propostas {

numero::Campo campoQuantidadeItens()
{
    return numero::Campo::inteiro().entre(0, 999999);
}

namespace {

const QStringList kStatusRegistro{QStringLiteral("RE"), QStringLiteral("DE"), QStringLiteral("EM")};
const QStringList kStatusItens{QStringLiteral("RE"), QStringLiteral("EM")};
const QStringList kClasses{QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("R"), QStringLiteral("P")};

bool vazio(const QString& s)
{
    return s.trimmed().isEmpty();
}

// A count typed on the form: empty is 0; nothing for anything but digits.
std::optional<int> quantidade(const QString& texto)
{
    // Read by the one reader of typed numbers ("1.000" is a thousand in Portuguese).
    const numero::Leitura l = numero::le(texto, campoQuantidadeItens());
    if (!l.lido())
        return std::nullopt;
    return int(l.valor.value_or(0.0));
}

bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

QStringList ordenada(QStringList l)
{
    l.removeDuplicates();
    std::sort(l.begin(), l.end(), menorBytes);
    return l;
}

QStringList coluna(const QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QStringList l;
    QSqlQuery q = db::exec(db, sql, valores);
    while (q.next())
        l << q.value(0).toString();
    return l;
}

QVariant dataOuNula(const std::optional<QDate>& d)
{
    return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate));
}

QString statusDe(const QSqlDatabase& db, const Chave& k)
{
    return db::scalar(db, QStringLiteral("SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                      {k.numero, k.versao})
        .toString();
}

// Refuses (RegistroRecusado, Status) a proposal whose status, as read, is not one of `permitidos`.
void exigeStatus(const Chave& k, const QString& status, const QStringList& permitidos)
{
    if (!permitidos.contains(status))
        throw RegistroRecusado(MotivoRegistro::Status,
                               Mensagem("A proposta %1 está no status \"%2\": esta operação não é permitida.")
                                   .arg(textoChave(k))
                                   .arg(status));
}

void exigeStatus(const QSqlDatabase& db, const Chave& k, const QStringList& permitidos)
{
    exigeStatus(k, statusDe(db, k), permitidos);
}

int totalItens(const Consulta& c)
{
    return quantidade(c.quantidadeItens).value_or(0) + quantidade(c.quantidadeSobressalentes).value_or(0);
}

void exigeConferida(const Consulta& c, Acao acao)
{
    if (const auto p = confere(c, acao))
        throw RegistroRecusado(MotivoRegistro::Pendencia, mensagemDa(*p), p);
}

} // namespace

QString numeroProposta(const QDate& data, const QString& divisao, qint64 contador)
{
    return QString::number(data.year() % 10) + QStringLiteral("%1").arg(data.month(), 2, 10, QLatin1Char('0')) +
           divisao + QStringLiteral("%1").arg(contador, 5, 10, QLatin1Char('0'));
}

namespace {

// The title as the proposal header keeps it: the contact row has it whole.
QString cargoProposta(const Consulta& c)
{
    return c.cargo.left(kLarguraCargoProposta);
}

} // namespace

int paginaDa(Pendencia p)
{
    switch (p) {
    case Pendencia::NomeFantasia:
    case Pendencia::RazaoSocial:
    case Pendencia::Endereco:
    case Pendencia::Cidade:
    case Pendencia::Cep:
    case Pendencia::Pais:
    case Pendencia::Estado: return 0;
    case Pendencia::Contato:
    case Pendencia::Departamento:
    case Pendencia::Cargo: return 1;
    default: return 2;
    }
}

Mensagem mensagemDa(Pendencia p)
{
    switch (p) {
    case Pendencia::NomeFantasia: return Mensagem("Nome fantasia do cliente obrigatório.");
    case Pendencia::RazaoSocial: return Mensagem("Razão social obrigatória.");
    case Pendencia::Endereco: return Mensagem("Endereço obrigatório.");
    case Pendencia::Cidade: return Mensagem("Cidade obrigatória.");
    case Pendencia::Cep: return Mensagem("CEP obrigatório.");
    case Pendencia::Pais: return Mensagem("Pais obrigatório.");
    case Pendencia::Estado: return Mensagem("Estado obrigatório.");
    case Pendencia::Contato: return Mensagem("Contato obrigatório.");
    case Pendencia::Departamento: return Mensagem("Departamento do contato obrigatório.");
    case Pendencia::Cargo: return Mensagem("O cargo do contato tem no máximo %1 caracteres.").arg(kLarguraCargo);
    case Pendencia::EstadoProjeto: return Mensagem("Estado do projeto obrigatório.");
    case Pendencia::DataVencimento: return Mensagem("Data de vencimento obrigatória.");
    case Pendencia::DataVencimentoInvalida:
        return Mensagem("Data de vencimento inválida: informe uma data existente como dd/mm/aa ou dd/mm/aaaa.");
    case Pendencia::QuantidadeItens: return Mensagem("Quantidade de itens obrigatória.");
    case Pendencia::QuantidadeInvalida: return Mensagem("Quantidade de itens inválida: informe somente algarismos.");
    case Pendencia::Coordenador: return Mensagem("Coordenador obrigatório.");
    case Pendencia::Orcamentista: return Mensagem("Orçamentista obrigatório.");
    case Pendencia::Moeda: return Mensagem("Moeda obrigatória.");
    case Pendencia::PadraoUnitario: return Mensagem("Padrão Unitário obrigatório.");
    case Pendencia::Classe: return Mensagem("Tipo da proposta inválido.");
    case Pendencia::Status: return Mensagem("Status inválido: escolha DE, EM ou RE.");
    }
    return {};
}

std::optional<QDate> dataDigitada(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{2})/(\\d{2})/(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    int ano = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        ano += 2000;
    const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

std::optional<Pendencia> confere(const Consulta& c, Acao acao)
{
    if (vazio(c.nomeFantasia))
        return Pendencia::NomeFantasia;
    if (vazio(c.razaoSocial))
        return Pendencia::RazaoSocial;
    if (vazio(c.endereco1))
        return Pendencia::Endereco;
    if (vazio(c.municipio))
        return Pendencia::Cidade;
    if (vazio(c.cep))
        return Pendencia::Cep;
    if (vazio(c.pais))
        return Pendencia::Pais;
    if (vazio(c.uf))
        return Pendencia::Estado;
    if (vazio(c.contato))
        return Pendencia::Contato;
    if (vazio(c.depto))
        return Pendencia::Departamento;
    if (c.cargo.size() > kLarguraCargo)
        return Pendencia::Cargo;
    if (vazio(c.ufProjeto))
        return Pendencia::EstadoProjeto;
    if (vazio(c.dataVencimento))
        return Pendencia::DataVencimento;
    if (!dataDigitada(c.dataVencimento))
        return Pendencia::DataVencimentoInvalida;
    if (vazio(c.quantidadeItens))
        return Pendencia::QuantidadeItens;
    if (!quantidade(c.quantidadeItens) || !quantidade(c.quantidadeSobressalentes))
        return Pendencia::QuantidadeInvalida;
    if (acao == Acao::Registrar && vazio(c.codCoordenador))
        return Pendencia::Coordenador;
    if (acao == Acao::Registrar && vazio(c.codOrcamentista))
        return Pendencia::Orcamentista;
    if (vazio(c.moeda))
        return Pendencia::Moeda;
    if (vazio(c.padraoUnitario))
        return Pendencia::PadraoUnitario;
    if (!kClasses.contains(c.classe))
        return Pendencia::Classe;
    if (acao == Acao::Alterar && !kStatusRegistro.contains(c.status))
        return Pendencia::Status;
    return std::nullopt;
}

RegistroRecusado::RegistroRecusado(MotivoRegistro m, Mensagem aviso, std::optional<Pendencia> p)
    : db::DbError(std::move(aviso)), motivo(m), pendencia(p)
{
}

// The statements of a registration and of a change.
namespace {

const QString kAvanca = QStringLiteral("UPDATE DIV_VENDAS SET ULTIMO_NUM_PROPOSTA = ULTIMO_NUM_PROPOSTA + 1 "
                                       "WHERE ANO = ? AND COD_DIV_VENDAS = (SELECT COD_DIV_VENDAS FROM "
                                       "COORDENADOR WHERE COD_COORDENADOR = ?)");
const QString kContador = QStringLiteral("SELECT v.ULTIMO_NUM_PROPOSTA, v.COD_DIV_VENDAS FROM DIV_VENDAS v, "
                                         "COORDENADOR c WHERE v.ANO = ? AND c.COD_COORDENADOR = ? AND "
                                         "v.COD_DIV_VENDAS = c.COD_DIV_VENDAS");
const QString kExiste = QStringLiteral("SELECT 1 FROM PROPOSTA WHERE NUM_PROPOSTA = ?");
const QString kAlteraCliente = QStringLiteral("UPDATE CLIENTES SET RAZAO_SOCIAL = ?, ENDERECO1 = ?, ENDERECO2 = ?, "
                                              "MUNICIPIO = ?, CEP = ?, PAIS = ?, UF = ? WHERE NOME_FANTASIA = ?");
const QString kInsereCliente = QStringLiteral("INSERT INTO CLIENTES (RAZAO_SOCIAL, ENDERECO1, ENDERECO2, MUNICIPIO, "
                                              "CEP, PAIS, UF, NOME_FANTASIA, SEGMENTO_MERCADO, FONE, FAX, "
                                              "INSCRITO_NO_ESTADO, COD_CLIENTE) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'W-DR', ?, '0', 'S', '0')");
const QString kAlteraContato = QStringLiteral("UPDATE CONTATO SET CARGO = ?, FONE = ?, FAX = ?, EMAIL = ?, "
                                              "COORDENADOR1 = ? WHERE NOME_FANTASIA = ? AND CONTATO = ? AND "
                                              "DEPTO = ?");
const QString kInsereContato = QStringLiteral("INSERT INTO CONTATO (CARGO, FONE, FAX, EMAIL, COORDENADOR1, "
                                              "NOME_FANTASIA, CONTATO, DEPTO, DATA_NASCIMENTO, TIPO_BRINDE, "
                                              "ULTIMA_VISITA, COORDENADOR2, COORDENADOR3) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsereProposta = QStringLiteral(
    "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, DATA_CONSULTA, NOME_PROJETO, "
    "DATA_VENCIMENTO, CARGO_CONTATO, NUM_SOLICITACAO_CLIENTE, STATUS, QUANTIDADE_ITENS, "
    "COD_ORCAMENTISTA, UF_PROJETO, CIDADE_PROJETO, PERCENTO_EMBALAGEM, PERCENTO_FRETE, "
    "PERCENTO_ENCARGOS_FINAN, PERCENTO_COMISSAO, PERCENTO_OUTROS, COD_COORDENADOR, "
    "NOME_FANTASIA, CONTATO, DEPTO, CLASSE_PROPOSTA, NOME_PADRAO_UNITARIO, MOEDA) "
    "VALUES (?, '0', ?, ?, ?, ?, ?, 'RE', ?, ?, ?, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?)");
const QString kAlteraProposta = QStringLiteral(
    "UPDATE PROPOSTA SET NOME_PROJETO = ?, DATA_VENCIMENTO = ?, CARGO_CONTATO = ?, "
    "NUM_SOLICITACAO_CLIENTE = ?, QUANTIDADE_ITENS = ?, COD_ORCAMENTISTA = ?, UF_PROJETO = ?, "
    "MOEDA = ?, NOME_PADRAO_UNITARIO = ?, CIDADE_PROJETO = ?, COD_COORDENADOR = ?, "
    "NOME_FANTASIA = ?, CONTATO = ?, STATUS = ?, DEPTO = ?, CLASSE_PROPOSTA = ? "
    "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");
// The whole row: what the form read of it is compared with it.
const QString kPropostaDaAlteracao = QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?");

// The first row of a statement's result; nothing when it has none.
std::optional<QSqlRecord> primeira(QSqlQuery& q)
{
    std::optional<QSqlRecord> r;
    if (q.next())
        r = q.record();
    return r;
}

// What the writes of the client and the contact depend on, read locked: the client's row, the
// contact's row under the department typed and, when another department was loaded, its row under
// that one.
struct Cadastro {
    std::optional<QSqlRecord> cliente, contato, carregado;
};

bool outroDepartamento(const Consulta& c)
{
    return !c.deptoCarregado.isEmpty() && c.deptoCarregado != c.depto;
}

// Their reads (the client's row and the client's contact rows, the statements of the form's
// look-up, locked on the server until the transaction ends), to be sent with the other reads of a
// step (db::execJuntos).
QList<db::Pedido> leiturasCadastro(const QSqlDatabase& db, const Consulta& c)
{
    const db::Pedido cliente = cadastros::pedidoCliente(c.nomeFantasia);
    const db::Pedido contatos = cadastros::pedidoContatosDoCliente(c.nomeFantasia);
    return {db::pedidoRetrato(db, cliente.sql, cliente.valores, true),
            db::pedidoRetrato(db, contatos.sql, contatos.valores, true)};
}

// What they gave: the queries of leiturasCadastro from place `desde` of `q` on.
Cadastro cadastroLido(std::vector<QSqlQuery>& q, size_t desde, const Consulta& c)
{
    Cadastro k;
    k.cliente = primeira(q[desde]);
    QSqlQuery& contatos = q[desde + 1];
    while (contatos.next()) {
        const QSqlRecord r = contatos.record();
        if (r.value(QStringLiteral("CONTATO")).toString() != c.contato)
            continue;
        const QString depto = r.value(QStringLiteral("DEPTO")).toString();
        if (depto == c.depto)
            k.contato = r;
        else if (outroDepartamento(c) && depto == c.deptoCarregado)
            k.carregado = r;
    }
    return k;
}

// The row of `lido` the form read under the key of the stored row `chave` (nothing when the form read
// no such row, or read another client).
std::optional<QString> linhaLida(const db::RegistroLido& lido, const db::Pedido& leitura, const QString& chave)
{
    if (!db::mesmoPedido(lido.leitura, leitura))
        return std::nullopt;
    const auto it = lido.linhas.find(chave);
    if (it == lido.linhas.end())
        return std::nullopt;
    return it->second;
}

// One row the registration writes over: the row as read (nothing: none read), the row stored now.
// Each column takes the form's value where the form changed it, and keeps the stored one where it
// did not; a column the form changed that another save changed to a third value refuses the save.
class Mescla {
public:
    Mescla(std::optional<QString> lida, const QSqlRecord& guardada) : lida_(std::move(lida)), guardada_(guardada) {}

    QVariant valor(const QString& doForm, const char* coluna)
    {
        const QString nome = QLatin1String(coluna);
        const QVariant g = guardada_.value(nome);
        const QString guardado = g.isNull() ? QString() : g.toString().trimmed();
        const QString form = doForm.trimmed();
        std::optional<QString> lido;
        if (lida_)
            lido = db::valorRetratado(*lida_, nome);
        if (lido && form == *lido)
            return g; // not changed on the form: the stored value is kept
        if (guardado != form && (!lido || guardado != *lido))
            alterada_ = true;
        return db::textNotNull(doForm);
    }
    bool alterada() const { return alterada_; }

private:
    std::optional<QString> lida_;
    const QSqlRecord& guardada_;
    bool alterada_ = false;
};

[[noreturn]] void recusaCadastro(db::Mudanca m, const Mensagem& nome)
{
    throw db::RegistroDesatualizado(m, Mensagem("A consulta não foi gravada: %1 depois que o formulário o leu. Escolha o "
                                                "cliente de novo para ver o que está gravado.")
                                           .parte(db::mudancaDaLinha(m, nome)));
}

// The client of the client page: a client that exists gets the page's company name, address,
// city, postcode, country and state where the page changed them (its telephone, segment, fax, state
// registration and code are kept); a new one also gets the telephone, the segment "W-DR", fax "0",
// "S" and code "0". The contact of the contact page, under the department typed, so that the
// proposal names a contact row that exists: that row's position, telephone, fax and e-mail where the
// page changed them, and its first coordinator, are updated when it exists; otherwise a row is
// inserted, whose birthday, gift kind, last visit and other coordinators come from the row loaded
// under another department of the same contact, or are those of a new contact (the coordinator in
// all three). Another save's change of a value the page changes, or its delete of a row the page
// read, refuses (db::RegistroDesatualizado). Both writes, to be sent with the step's other writes
// (db::execJuntos).
QList<db::Pedido> gravacoesCadastro(const Consulta& c, const Cadastro& k)
{
    QList<db::Pedido> l;
    const Mensagem nomeCliente = Mensagem("o cliente \"%1\"").arg(c.nomeFantasia);
    const std::optional<QString> clienteLido =
        linhaLida(c.clienteLido, cadastros::pedidoCliente(c.nomeFantasia), c.nomeFantasia.trimmed());
    if (k.cliente) {
        Mescla m(clienteLido, *k.cliente);
        QVariantList cliente{m.valor(c.razaoSocial, "RAZAO_SOCIAL"), m.valor(c.endereco1, "ENDERECO1"),
                             m.valor(c.endereco2, "ENDERECO2"),      m.valor(c.municipio, "MUNICIPIO"),
                             m.valor(c.cep, "CEP"),                  m.valor(c.pais, "PAIS"),
                             m.valor(c.uf, "UF"),                    c.nomeFantasia};
        if (m.alterada())
            recusaCadastro(db::Mudanca::Alterada, nomeCliente);
        l << db::Pedido{kAlteraCliente, cliente};
    } else {
        if (clienteLido)
            recusaCadastro(db::Mudanca::Excluida, nomeCliente);
        l << db::Pedido{kInsereCliente,
                        {db::textNotNull(c.razaoSocial), db::textNotNull(c.endereco1), db::textNotNull(c.endereco2),
                         db::textNotNull(c.municipio), db::textNotNull(c.cep), db::textNotNull(c.pais),
                         db::textNotNull(c.uf), c.nomeFantasia, db::textNotNull(c.fone)}};
    }

    const Mensagem nomeContato = Mensagem("o contato \"%1\" do cliente \"%2\"").arg(c.contato).arg(c.nomeFantasia);
    const std::optional<QString> contatoLido =
        linhaLida(c.contatosLidos, cadastros::pedidoContatosDoCliente(c.nomeFantasia),
                  c.contato.trimmed() + QStringLiteral(" / ") + c.depto.trimmed());
    if (k.contato) {
        Mescla m(contatoLido, *k.contato);
        const QVariantList valores{m.valor(c.cargo, "CARGO"),    m.valor(c.foneContato, "FONE"),
                                   m.valor(c.faxContato, "FAX"), m.valor(c.email, "EMAIL"),
                                   db::textNotNull(c.codCoordenador), c.nomeFantasia,
                                   c.contato,                    c.depto};
        if (m.alterada())
            recusaCadastro(db::Mudanca::Alterada, nomeContato);
        l << db::Pedido{kAlteraContato, valores};
        return l;
    }
    if (contatoLido)
        recusaCadastro(db::Mudanca::Excluida, nomeContato);
    QVariantList valores{db::textNotNull(c.cargo), db::textNotNull(c.foneContato), db::textNotNull(c.faxContato),
                         db::textNotNull(c.email), db::textNotNull(c.codCoordenador), c.nomeFantasia,
                         c.contato,                c.depto};
    if (k.carregado) {
        for (const char* coluna : {"DATA_NASCIMENTO", "TIPO_BRINDE", "ULTIMA_VISITA", "COORDENADOR2", "COORDENADOR3"})
            valores << k.carregado->value(QLatin1String(coluna));
    } else {
        const cadastros::Contato novo = cadastros::contatoNovo(c.nomeFantasia, c.contato, c.depto);
        valores << QDate::fromString(novo.dataNascimento, Qt::ISODate) << novo.tipoBrinde
                << QDate::fromString(novo.ultimaVisita, Qt::ISODate) << db::textNotNull(c.codCoordenador)
                << db::textNotNull(c.codCoordenador);
    }
    l << db::Pedido{kInsereContato, valores};
    return l;
}

} // namespace

Registrador::Registrador(const QSqlDatabase& db) : db_(db) {}

Registrador::~Registrador() = default;

QString Registrador::registra(const Consulta& c, const QDate& hoje)
{
    exigeConferida(c, Acao::Registrar);
    const int ano = hoje.year();
    const QList<db::Pedido> avanco{{kAvanca, {ano, c.codCoordenador}}, {kContador, {ano, c.codCoordenador}}};

    db::Transaction t(db_);
    // The counter first, advanced and read back together (with the transaction's BEGIN: one round
    // trip on the server): the update holds the division's row until the end of the transaction,
    // so that registrations of the same division run one after the other.
    std::vector<QSqlQuery> q = db::execJuntos(db_, avanco);
    if (q[0].numRowsAffected() < 1) {
        const auto pessoa = lePessoa(db_, c.codCoordenador);
        if (!pessoa)
            throw RegistroRecusado(MotivoRegistro::CoordenadorInexistente,
                                   Mensagem("O coordenador %1 não está cadastrado.").arg(c.codCoordenador));
        throw RegistroRecusado(MotivoRegistro::SemDivisao,
                               Mensagem("A divisão de vendas %1 não tem cadastro para o ano %2: cadastre-a em "
                                        "Divisões de Vendas antes de registrar a consulta.")
                                   .arg(pessoa->divisao)
                                   .arg(QString::number(ano)));
    }
    std::optional<QSqlRecord> contador = primeira(q[1]);
    q.clear();
    // A number stored already (a proposal imported from another installation, say) is passed over:
    // the counter moves on past it in this transaction until the number is free. The first check
    // of the number reads the client and the contact with it.
    std::optional<Cadastro> cadastro;
    QString numero;
    for (;;) {
        if (!contador)
            throw db::DbError(Mensagem("O contador de propostas da divisão não pôde ser lido."));
        bool ok = false;
        const qint64 depois = contador->value(0).toLongLong(&ok);
        if (!ok)
            throw db::DataError::badValue(QStringLiteral("DIV_VENDAS"), QStringLiteral("ULTIMO_NUM_PROPOSTA"),
                                          contador->value(0).toString(), contador->value(1).toString());
        // The number holds the counter in five digits: a counter beyond them (typed before the
        // register refused it, or run up to the end of the numbers) makes none.
        if (depois - 1 < 1 || depois - 1 > cadastros::kMaiorContador)
            throw RegistroRecusado(MotivoRegistro::ContadorForaDosNumeros,
                                   Mensagem("O contador de propostas da divisão %1 em %2 está em %3, fora dos números "
                                            "de proposta (de 1 a %4): a consulta não foi registrada. Corrija o "
                                            "contador em Divisões de Vendas.")
                                       .arg(contador->value(1).toString().trimmed())
                                       .arg(QString::number(ano))
                                       .arg(QString::number(depois - 1))
                                       .arg(cadastros::kMaiorContador));
        numero = numeroProposta(hoje, contador->value(1).toString().trimmed(), depois - 1);
        QList<db::Pedido> leituras{{kExiste, {numero}}};
        if (!cadastro)
            leituras << leiturasCadastro(db_, c);
        std::vector<QSqlQuery> l = db::execJuntos(db_, leituras);
        if (!cadastro)
            cadastro = cadastroLido(l, 1, c);
        if (!l[0].next())
            break;
        q = db::execJuntos(db_, avanco);
        contador = primeira(q[1]);
        q.clear();
    }

    // The client, the contact and the header together.
    QList<db::Pedido> escritas = gravacoesCadastro(c, *cadastro);
    escritas << db::Pedido{kInsereProposta,
                           {numero, hoje, db::textNotNull(c.nomeProjeto), dataOuNula(dataDigitada(c.dataVencimento)),
                            db::textNotNull(cargoProposta(c)), db::textNotNull(c.referenciaCliente),
                            static_cast<double>(totalItens(c)), c.codOrcamentista, c.ufProjeto,
                            db::textNotNull(c.cidadeProjeto), c.codCoordenador, c.nomeFantasia, c.contato, c.depto,
                            c.classe, c.padraoUnitario, c.moeda}};
    db::execJuntos(db_, escritas);
    t.commit();
    return numero;
}

void Registrador::altera(const Autor& autor, const Chave& chave, const Consulta& c)
{
    exigeConferida(c, Acao::Alterar);
    db::Transaction t(db_);
    // The proposal's row (the role and the status are checked from it) with the client and the
    // contact, with the transaction's BEGIN: one round trip on the server.
    QList<db::Pedido> leituras{db::pedidoRetrato(db_, kPropostaDaAlteracao, {chave.numero, chave.versao}, true)};
    leituras << leiturasCadastro(db_, c);
    std::optional<QSqlRecord> proposta;
    Cadastro cadastro;
    {
        std::vector<QSqlQuery> l = db::execJuntos(db_, leituras);
        proposta = primeira(l[0]);
        cadastro = cadastroLido(l, 1, c);
    }
    exigeVisivel(db_, autor, chave.numero, chave.versao, proposta);
    exigeStatus(chave, db::text(proposta, QStringLiteral("STATUS")), kStatusRegistro);
    // The row as the form read it, or nothing is written: another save's change is kept.
    if (!c.lida || db::diferenca(*c.lida, proposta ? retratoDaProposta(*proposta) : db::RetratoLinhas{}))
        throw ConsultaDesatualizada(Mensagem("A consulta %1 não foi gravada: outra gravação a alterou depois que o formulário a "
                                             "leu. Escolha a consulta de novo para ver o que está gravado.")
                                        .arg(textoChave(chave)));
    QList<db::Pedido> escritas = gravacoesCadastro(c, cadastro);
    escritas << db::Pedido{kAlteraProposta,
                           {db::textNotNull(c.nomeProjeto), dataOuNula(dataDigitada(c.dataVencimento)),
                            db::textNotNull(cargoProposta(c)), db::textNotNull(c.referenciaCliente),
                            static_cast<double>(totalItens(c)), db::textNotNull(c.codOrcamentista), c.ufProjeto, c.moeda,
                            c.padraoUnitario, db::textNotNull(c.cidadeProjeto), db::textNotNull(c.codCoordenador),
                            c.nomeFantasia, c.contato, c.status, c.depto, c.classe, chave.numero, chave.versao}};
    db::execJuntos(db_, escritas);
    t.commit();
}

QString registraConsulta(const QSqlDatabase& db, const Consulta& c, const QDate& hoje)
{
    return Registrador(db).registra(c, hoje);
}

void alteraConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const Consulta& c)
{
    Registrador(db).altera(autor, chave, c);
}

std::vector<Chave> consultasRegistradas(const QSqlDatabase& db, const Autor& autor)
{
    FiltroLista f;
    f.status = kStatusRegistro;
    return listaPropostas(db, autor, f);
}

namespace {

void ordenaPessoas(std::vector<Pessoa>& l)
{
    std::sort(l.begin(), l.end(), [](const Pessoa& a, const Pessoa& b) {
        if (a.nome != b.nome)
            return menorBytes(a.nome, b.nome);
        return menorBytes(a.codigo, b.codigo);
    });
}

db::Pedido pedidoEquipe()
{
    return {QStringLiteral("SELECT COD_COORDENADOR, NOME, SOBRENOME, COD_DIV_VENDAS, COORDEN_ORCAMEN FROM COORDENADOR"),
            {}};
}

EquipeRegistro equipeLida(QSqlQuery& q)
{
    EquipeRegistro e;
    while (q.next()) {
        const Pessoa p{q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString(),
                       q.value(3).toString().trimmed()};
        e.porCodigo.emplace_back(q.value(0).toString(), p);
        // The kinds as "COORDEN_ORCAMEN = ?" finds them (a NULL kind is none).
        if (!q.value(4).isNull() && q.value(4).toString() == QLatin1String("C"))
            e.coordenadores.push_back(p);
        else if (!q.value(4).isNull() && q.value(4).toString() == QLatin1String("O"))
            e.orcamentistas.push_back(p);
    }
    ordenaPessoas(e.coordenadores);
    ordenaPessoas(e.orcamentistas);
    return e;
}

db::Pedido pedidoItens(const Chave& chave)
{
    return {QStringLiteral("SELECT LINHA_PROPOSTA, MODELO, TAMANHO FROM LINHA_PROPOSTA "
                           "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
            {chave.numero, chave.versao}};
}

std::vector<ItemRegistro> itensLidos(QSqlQuery& q)
{
    std::vector<ItemRegistro> itens;
    while (q.next())
        itens.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return itens;
}

} // namespace

ConsultaCarregada carregaConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave)
{
    // The proposal's row with what does not depend on it (the staff, the clients' names, its items):
    // one round trip on the server.
    std::vector<QSqlQuery> q = db::execJuntos(
        db, {{QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"), {chave.numero, chave.versao}},
             pedidoEquipe(), cadastros::pedidoNomesClientes(), pedidoItens(chave)});
    const std::optional<QSqlRecord> r = primeira(q[0]);
    exigeVisivel(db, autor, chave.numero, chave.versao, r);
    if (!r)
        throw db::DbError(Mensagem("A proposta %1 não existe.").arg(textoChave(chave)));
    ConsultaCarregada l;
    l.equipe = equipeLida(q[1]);
    l.clientes = cadastros::nomesClientesLidos(q[2]);
    l.itens = itensLidos(q[3]);
    Consulta& c = l.consulta;
    c.lida = retratoDaProposta(*r);
    auto t = [&r](const char* col) { return db::text(*r, QLatin1String(col)).trimmed(); };
    l.status = t("STATUS");
    l.motivo = t("MOTIVO_PERDA_CANCELAMENTO");
    c.status = l.status;
    c.nomeFantasia = db::text(*r, QStringLiteral("NOME_FANTASIA"));
    c.contato = db::text(*r, QStringLiteral("CONTATO"));
    c.depto = db::text(*r, QStringLiteral("DEPTO"));
    c.cargo = db::text(*r, QStringLiteral("CARGO_CONTATO"));
    c.nomeProjeto = db::text(*r, QStringLiteral("NOME_PROJETO"));
    c.cidadeProjeto = db::text(*r, QStringLiteral("CIDADE_PROJETO"));
    c.ufProjeto = t("UF_PROJETO");
    c.moeda = t("MOEDA");
    c.padraoUnitario = t("NOME_PADRAO_UNITARIO");
    c.referenciaCliente = db::text(*r, QStringLiteral("NUM_SOLICITACAO_CLIENTE"));
    const QDate venc = r->value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    c.dataVencimento = venc.isValid() ? venc.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const QVariant itens = r->value(QStringLiteral("QUANTIDADE_ITENS"));
    c.quantidadeItens = itens.isNull() ? QString() : QString::number(itens.toLongLong());
    c.quantidadeSobressalentes = QStringLiteral("0");
    c.classe = t("CLASSE_PROPOSTA");
    c.codCoordenador = t("COD_COORDENADOR");
    c.codOrcamentista = t("COD_ORCAMENTISTA");

    // Its client's row with the client's contact rows, which give the contact's row (of the stored
    // department, else the first of that name) and the contact names: one round trip on the server.
    // Both kept as read: the change compares them (Consulta::clienteLido, contatosLidos).
    q = db::execJuntos(db, {cadastros::pedidoCliente(c.nomeFantasia), cadastros::pedidoContatosDoCliente(c.nomeFantasia)});
    c.clienteLido = cadastros::clienteNaoLido(c.nomeFantasia);
    c.contatosLidos = cadastros::contatosNaoLidos(c.nomeFantasia);
    if (const auto cli = cadastros::clienteLido(q[0], c.clienteLido)) {
        c.razaoSocial = cli->razaoSocial;
        c.endereco1 = cli->endereco1;
        c.endereco2 = cli->endereco2;
        c.municipio = cli->municipio;
        c.cep = cli->cep;
        c.uf = cli->uf.trimmed();
        c.pais = cli->pais;
        c.fone = cli->fone;
    }
    const std::vector<cadastros::Contato> contatos = cadastros::contatosLidos(q[1], c.contatosLidos);
    for (const cadastros::Contato& ct : contatos)
        l.contatos << ct.contato;
    l.contatos = ordenada(l.contatos);
    if (const auto ct = cadastros::contatoDaLista(contatos, c.contato, c.depto)) {
        c.deptoCarregado = ct->depto;
        c.foneContato = ct->fone;
        c.faxContato = ct->fax;
        c.email = ct->email;
        c.cargo = ct->cargo;
    }
    return l;
}

namespace {

// A form's reading carried over an action of its own that writes the proposal's row: the row the
// action left when the reading was the row stored before it; dropped when another save had changed
// that row (the form's next change is then refused).
void carregaLeitura(std::optional<db::RetratoLinhas>* lida, const db::RetratoLinhas& antes, const db::RetratoLinhas& depois)
{
    if (!lida)
        return;
    if (*lida && !db::diferenca(**lida, antes))
        *lida = depois;
    else
        lida->reset();
}

} // namespace

void declinaConsulta(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const QString& motivo,
                     std::optional<db::RetratoLinhas>* lida)
{
    if (motivo != QLatin1String("00") && motivo != QLatin1String("01"))
        throw RegistroRecusado(MotivoRegistro::MotivoDeclinio, Mensagem("Informe o motivo do declínio."));
    db::Transaction t(db);
    exigeVisivel(db, autor, chave.numero, chave.versao);
    exigeStatus(db, chave, kStatusRegistro);
    const db::RetratoLinhas antes = lida ? retrataProposta(db, chave.numero, chave.versao, true) : db::RetratoLinhas{};
    db::exec(db,
             QStringLiteral("UPDATE PROPOSTA SET STATUS = 'DE', MOTIVO_PERDA_CANCELAMENTO = ? "
                            "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
             {motivo, chave.numero, chave.versao});
    const db::RetratoLinhas depois = lida ? retrataProposta(db, chave.numero, chave.versao, false) : db::RetratoLinhas{};
    t.commit();
    carregaLeitura(lida, antes, depois);
}

void excluiItem(const QSqlDatabase& db, const Autor& autor, const Chave& chave, int linha,
                std::optional<db::RetratoLinhas>* lida)
{
    db::Transaction t(db);
    exigeVisivel(db, autor, chave.numero, chave.versao);
    exigeStatus(db, chave, kStatusItens);
    const db::RetratoLinhas antes = lida ? retrataProposta(db, chave.numero, chave.versao, true) : db::RetratoLinhas{};
    Exclui_Linha_Proposta(db, chave.numero, chave.versao, linha);
    const db::RetratoLinhas depois = lida ? retrataProposta(db, chave.numero, chave.versao, false) : db::RetratoLinhas{};
    t.commit();
    carregaLeitura(lida, antes, depois);
}

std::vector<ItemRegistro> itensConsulta(const QSqlDatabase& db, const Chave& chave)
{
    const db::Pedido p = pedidoItens(chave);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return itensLidos(q);
}

QString Pessoa::item() const
{
    return codigo + QLatin1Char(' ') + nome + QLatin1Char(' ') + sobrenome;
}

QString Pessoa::rotulo() const
{
    return codigo + QLatin1Char('-') + nome + QLatin1Char(' ') + sobrenome + QStringLiteral(" - ") + divisao;
}

std::vector<Pessoa> pessoasRegistro(const QSqlDatabase& db, const QString& tipo)
{
    std::vector<Pessoa> l;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COD_COORDENADOR, NOME, SOBRENOME, COD_DIV_VENDAS FROM COORDENADOR "
                                          "WHERE COORDEN_ORCAMEN = ?"),
                           {tipo});
    while (q.next())
        l.push_back({q.value(0).toString().trimmed(), q.value(1).toString(), q.value(2).toString(),
                     q.value(3).toString().trimmed()});
    ordenaPessoas(l);
    return l;
}

EquipeRegistro equipeRegistro(const QSqlDatabase& db)
{
    const db::Pedido p = pedidoEquipe();
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return equipeLida(q);
}

std::optional<Pessoa> EquipeRegistro::pessoa(const QString& codigo) const
{
    for (const auto& [guardado, p] : porCodigo)
        if (guardado == codigo)
            return p;
    return std::nullopt;
}

std::optional<Pessoa> lePessoa(const QSqlDatabase& db, const QString& codigo)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT COD_COORDENADOR, NOME, SOBRENOME, COD_DIV_VENDAS FROM COORDENADOR "
                                            "WHERE COD_COORDENADOR = ?"),
                             {codigo});
    if (!r)
        return std::nullopt;
    return Pessoa{r->value(0).toString().trimmed(), r->value(1).toString(), r->value(2).toString(),
                  r->value(3).toString().trimmed()};
}

QStringList estadosRegistro(const QSqlDatabase& db)
{
    QStringList l = db::colunaDoCatalogo(db, QStringLiteral("SELECT UF FROM ESTADO"));
    if (!l.contains(kEstadoExterior))
        l << kEstadoExterior;
    return ordenada(l);
}

QStringList padroesRegistro(const QSqlDatabase& db)
{
    return ordenada(nomesDosPadroes(db));
}

QStringList moedasRegistro(const QSqlDatabase& db, const QString& nomeInstalacao)
{
    const QString padrao = carregaInstalacao(db, nomeInstalacao).moedaPadrao.trimmed();
    QStringList l{padrao, QStringLiteral("FPK")};
    if (padrao == QLatin1String("R$"))
        l << QStringLiteral("US$");
    else if (padrao == QLatin1String("US$"))
        l << QStringLiteral("R$");
    l.removeAll(QString());
    l.removeDuplicates();
    return l;
}

CadastroDaConsulta leCadastroDaConsulta(const QSqlDatabase& db, const QString& nomeFantasia)
{
    std::vector<QSqlQuery> q =
        db::execJuntos(db, {cadastros::pedidoCliente(nomeFantasia), cadastros::pedidoContatosDoCliente(nomeFantasia)});
    CadastroDaConsulta k;
    k.clienteLido = cadastros::clienteNaoLido(nomeFantasia);
    k.contatosLidos = cadastros::contatosNaoLidos(nomeFantasia);
    k.cliente = cadastros::clienteLido(q[0], k.clienteLido);
    k.contatos = cadastros::contatosLidos(q[1], k.contatosLidos);
    for (const cadastros::Contato& ct : k.contatos)
        k.nomesContatos << ct.contato;
    k.nomesContatos = ordenada(k.nomesContatos);
    return k;
}

ContatosDaConsulta leContatosDaConsulta(const QSqlDatabase& db, const QString& nomeFantasia)
{
    ContatosDaConsulta k{{}, cadastros::contatosNaoLidos(nomeFantasia)};
    QSqlQuery q = db::exec(db, k.lido.leitura.sql, k.lido.leitura.valores);
    k.contatos = cadastros::contatosLidos(q, k.lido);
    return k;
}

QStringList nomesContatos(const QSqlDatabase& db, const QString& nomeFantasia)
{
    return ordenada(coluna(db, QStringLiteral("SELECT CONTATO FROM CONTATO WHERE NOME_FANTASIA = ?"), {nomeFantasia}));
}

} // namespace vortiga::propostas
