-- Whether the company's mail server takes encrypted connections ("S"/"N"),
-- read by the e-mail form when it connects.
ALTER TABLE EMPRESAS ADD EM_SSL VARCHAR(1) DEFAULT 'N';
