// The quiz's trivia. Each question is written with its right answer first and three wrong ones;
// the tables are built once from them, the right answer going to the choice that the question's
// number gives (CorrectAnswer) and the wrong ones to the other choices in the order written.
// Questions 180..199 ask about the picture shown before them (PicturePuzzlerImages/1.jpg ..).
#include "machines/downloads/Torvik/VideoSlotTorvikTables.h"

#include <array>

namespace VideoSlotTorvikTables {

namespace {

struct Trivia {
    const char* question;
    const char* right;
    const char* wrong[3];
};

const Trivia Questions[QuestionCount] = {
    // 0..44: the right answer is A.
    {"What is the capital city of France?", "Paris", {"Lyon", "Marseille", "Nice"}},
    {"How many continents are there on Earth?", "Seven", {"Five", "Six", "Eight"}},
    {"Which planet is known as the Red Planet?", "Mars", {"Venus", "Jupiter", "Mercury"}},
    {"What is the largest ocean on Earth?",
     "The Pacific Ocean",
     {"The Atlantic Ocean", "The Indian Ocean", "The Arctic Ocean"}},
    {"How many legs does a spider have?", "Eight", {"Six", "Ten", "Twelve"}},
    {"Which gas do plants take in from the air to make their food?",
     "Carbon dioxide",
     {"Oxygen", "Nitrogen", "Helium"}},
    {"Who painted the Mona Lisa?", "Leonardo da Vinci", {"Michelangelo", "Raphael", "Vincent van Gogh"}},
    {"At how many degrees Celsius does pure water freeze?", "0", {"32", "10", "-10"}},
    {"What is the largest planet in our solar system?", "Jupiter", {"Saturn", "Neptune", "Earth"}},
    {"How many days are there in a leap year?", "366", {"365", "364", "360"}},
    {"What is the chemical symbol for gold?", "Au", {"Ag", "Gd", "Go"}},
    {"Which animal is often called the king of the jungle?", "The lion", {"The tiger", "The elephant", "The gorilla"}},
    {"What is the highest mountain above sea level?", "Mount Everest", {"K2", "Kilimanjaro", "Mont Blanc"}},
    {"How many sides does a hexagon have?", "Six", {"Five", "Seven", "Eight"}},
    {"What is the longest river in South America?", "The Amazon", {"The Parana", "The Orinoco", "The Magdalena"}},
    {"Which instrument usually has 88 black and white keys?",
     "The piano",
     {"The organ", "The accordion", "The xylophone"}},
    {"What is the hardest natural substance on Earth?", "Diamond", {"Quartz", "Granite", "Iron"}},
    {"In which country do kangaroos live in the wild?", "Australia", {"New Zealand", "South Africa", "Brazil"}},
    {"How many minutes are there in one hour?", "60", {"100", "30", "90"}},
    {"At how many degrees Celsius does water boil at sea level?", "100", {"90", "110", "212"}},
    {"Who wrote the play Romeo and Juliet?", "William Shakespeare", {"Charles Dickens", "Jane Austen", "Mark Twain"}},
    {"What is the smallest prime number?", "2", {"1", "3", "0"}},
    {"Which organ pumps blood around the human body?", "The heart", {"The liver", "The lungs", "The kidneys"}},
    {"What colour do you get when you mix blue and yellow paint?", "Green", {"Purple", "Orange", "Brown"}},
    {"Which is the largest animal that has ever lived?",
     "The blue whale",
     {"The African elephant", "The giraffe", "The sperm whale"}},
    {"In which country are the ancient pyramids of Giza?", "Egypt", {"Mexico", "Peru", "Greece"}},
    {"How many players does a soccer team have on the field at once?", "11", {"10", "9", "12"}},
    {"What is the capital city of Japan?", "Tokyo", {"Kyoto", "Osaka", "Hiroshima"}},
    {"What is the everyday name for H2O?", "Water", {"Salt", "Sugar", "Air"}},
    {"Which planet is closest to the Sun?", "Mercury", {"Venus", "Mars", "Earth"}},
    {"What sweet liquid do bees collect from flowers to make honey?", "Nectar", {"Sap", "Dew", "Milk"}},
    {"How many strings does a standard violin have?", "Four", {"Five", "Six", "Three"}},
    {"Who was the first person to walk on the Moon?", "Neil Armstrong", {"Buzz Aldrin", "Yuri Gagarin", "John Glenn"}},
    {"What is the largest desert in Africa?", "The Sahara", {"The Kalahari", "The Namib", "The Gobi"}},
    {"What is the name of a flat shape with exactly three straight sides?",
     "A triangle",
     {"A square", "A pentagon", "A circle"}},
    {"What is the main language spoken in Brazil?", "Portuguese", {"Spanish", "French", "English"}},
    {"What is 12 multiplied by 12?", "144", {"124", "132", "154"}},
    {"Which white bird is often used as a symbol of peace?", "The dove", {"The eagle", "The crow", "The parrot"}},
    {"What is the capital city of Italy?", "Rome", {"Milan", "Venice", "Florence"}},
    {"Which insect comes out of a chrysalis after being a caterpillar?",
     "A butterfly",
     {"A beetle", "A dragonfly", "A bee"}},
    {"How many hours are there in one day?", "24", {"12", "20", "48"}},
    {"Which metal is a liquid at room temperature?", "Mercury", {"Iron", "Lead", "Aluminium"}},
    {"What is the name of the galaxy that our solar system is part of?",
     "The Milky Way",
     {"Andromeda", "Triangulum", "The Sombrero Galaxy"}},
    {"Which is the coldest continent on Earth?", "Antarctica", {"Europe", "Asia", "North America"}},
    {"What is the square root of 81?", "9", {"8", "7", "11"}},
    // 45..89: the right answer is B.
    {"Which scientist is famous for the theory of relativity?",
     "Albert Einstein",
     {"Isaac Newton", "Galileo Galilei", "Marie Curie"}},
    {"What is the capital city of Canada?", "Ottawa", {"Toronto", "Vancouver", "Montreal"}},
    {"Which vitamin does your skin make when it is in sunlight?", "Vitamin D", {"Vitamin C", "Vitamin A", "Vitamin K"}},
    {"How many bones are there in the adult human body?", "206", {"198", "212", "180"}},
    {"Which planet is most famous for its bright rings?", "Saturn", {"Mars", "Venus", "Mercury"}},
    {"Which is the largest country in the world by area?", "Russia", {"Canada", "China", "The United States"}},
    {"Which sea creature has three hearts and eight arms?",
     "The octopus",
     {"The shark", "The jellyfish", "The starfish"}},
    {"Who received the first United States patent for the telephone in 1876?",
     "Alexander Graham Bell",
     {"Thomas Edison", "Nikola Tesla", "Samuel Morse"}},
    {"What is the currency of Japan?", "The yen", {"The won", "The yuan", "The baht"}},
    {"How many colours are usually named in a rainbow?", "Seven", {"Five", "Six", "Eight"}},
    {"Which is the longest river in Africa?", "The Nile", {"The Congo", "The Niger", "The Zambezi"}},
    {"What is the chemical symbol for sodium?", "Na", {"So", "Sn", "Sd"}},
    {"Who wrote the novel Pride and Prejudice?", "Jane Austen", {"Mary Shelley", "Virginia Woolf", "George Eliot"}},
    {"What is the capital city of Australia?", "Canberra", {"Sydney", "Melbourne", "Perth"}},
    {"How many teeth does an adult usually have, counting wisdom teeth?", "32", {"28", "30", "36"}},
    {"Which gas makes up most of the air in Earth's atmosphere?", "Nitrogen", {"Oxygen", "Carbon dioxide", "Argon"}},
    {"What is the fastest land animal?", "The cheetah", {"The lion", "The horse", "The greyhound"}},
    {"In which year did the Titanic sink?", "1912", {"1905", "1920", "1898"}},
    {"What is the largest organ of the human body?", "The skin", {"The liver", "The brain", "The heart"}},
    {"How many degrees are there in a right angle?", "90", {"45", "180", "100"}},
    {"Which planet spins on its side, tilted at almost 98 degrees?", "Uranus", {"Neptune", "Saturn", "Mars"}},
    {"Which country gave the Statue of Liberty to the United States?", "France", {"Britain", "Spain", "Italy"}},
    {"What is a baby kangaroo called?", "A joey", {"A cub", "A kid", "A calf"}},
    {"Which element has the chemical symbol O?", "Oxygen", {"Osmium", "Iron", "Zinc"}},
    {"Who composed the piano piece known as the Moonlight Sonata?",
     "Ludwig van Beethoven",
     {"Wolfgang Amadeus Mozart", "Johann Sebastian Bach", "Frederic Chopin"}},
    {"What is the capital city of Spain?", "Madrid", {"Barcelona", "Seville", "Valencia"}},
    {"How many sides does an octagon have?", "Eight", {"Six", "Ten", "Twelve"}},
    {"Which is the largest island in the world that is not a continent?",
     "Greenland",
     {"New Guinea", "Borneo", "Madagascar"}},
    {"Which part of a plant makes most of its food from sunlight?",
     "The leaves",
     {"The roots", "The flowers", "The seeds"}},
    {"In which city is the ancient Colosseum?", "Rome", {"Athens", "Paris", "Istanbul"}},
    {"What is 15 percent of 200?", "30", {"15", "20", "35"}},
    {"Which planet has the hottest surface in our solar system?", "Venus", {"Mercury", "Mars", "Jupiter"}},
    {"How many rings are there on the Olympic flag?", "Five", {"Four", "Six", "Seven"}},
    {"Who painted The Starry Night?", "Vincent van Gogh", {"Claude Monet", "Pablo Picasso", "Salvador Dali"}},
    {"What is the main ingredient of guacamole?", "Avocado", {"Tomato", "Peas", "Cucumber"}},
    {"Which is the smallest planet in our solar system?", "Mercury", {"Mars", "Venus", "Earth"}},
    {"What is the capital city of Egypt?", "Cairo", {"Alexandria", "Giza", "Luxor"}},
    {"How many weeks are there in one year?", "52", {"48", "50", "54"}},
    {"Which is the largest living bird?", "The ostrich", {"The emu", "The albatross", "The condor"}},
    {"Which force keeps the planets moving around the Sun?", "Gravity", {"Magnetism", "Friction", "Electricity"}},
    {"Which language has the most native speakers in the world?", "Mandarin Chinese", {"English", "Spanish", "Hindi"}},
    {"Which ocean lies between Africa and Australia?",
     "The Indian Ocean",
     {"The Atlantic Ocean", "The Pacific Ocean", "The Arctic Ocean"}},
    {"At how many degrees Fahrenheit does pure water freeze?", "32", {"0", "100", "212"}},
    {"Who discovered penicillin in 1928?", "Alexander Fleming", {"Louis Pasteur", "Edward Jenner", "Joseph Lister"}},
    {"How many planets are there in our solar system?", "Eight", {"Nine", "Seven", "Ten"}},
    // 90..134: the right answer is C.
    {"What is the capital city of Germany?", "Berlin", {"Munich", "Hamburg", "Frankfurt"}},
    {"Which kind of blood cell helps the body fight infections?",
     "White blood cells",
     {"Red blood cells", "Platelets", "Nerve cells"}},
    {"What is the largest moon of Saturn?", "Titan", {"Europa", "Ganymede", "Io"}},
    {"On which ship did the Pilgrims sail to America in 1620?",
     "The Mayflower",
     {"The Santa Maria", "The Endeavour", "The Beagle"}},
    {"What is the plural of the word mouse, for the animal?", "Mice", {"Mouses", "Meese", "Mousen"}},
    {"How many sides does a pentagon have?", "Five", {"Four", "Six", "Seven"}},
    {"In which country did pizza as we know it first come from?", "Italy", {"Greece", "France", "Spain"}},
    {"What is an angle called that is more than 90 but less than 180 degrees?", "Obtuse", {"Acute", "Right", "Reflex"}},
    {"Which instrument did the jazz musician Louis Armstrong famously play?",
     "The trumpet",
     {"The saxophone", "The trombone", "The clarinet"}},
    {"What is the capital city of Russia?", "Moscow", {"Saint Petersburg", "Kazan", "Novosibirsk"}},
    {"How many chambers does the human heart have?", "Four", {"Two", "Three", "Five"}},
    {"What is the largest land animal alive today?",
     "The African elephant",
     {"The white rhinoceros", "The hippopotamus", "The giraffe"}},
    {"Which scientist published the laws of motion and gravity in 1687?",
     "Isaac Newton",
     {"Galileo Galilei", "Nicolaus Copernicus", "Johannes Kepler"}},
    {"Which gas makes the bubbles in fizzy drinks?", "Carbon dioxide", {"Oxygen", "Helium", "Hydrogen"}},
    {"What is the capital city of Greece?", "Athens", {"Sparta", "Thessaloniki", "Corinth"}},
    {"How many years are there in a century?", "100", {"10", "50", "1,000"}},
    {"In which country do giant pandas live in the wild?", "China", {"India", "Japan", "Thailand"}},
    {"Which star is the closest one to the Earth?", "The Sun", {"Proxima Centauri", "Sirius", "Polaris"}},
    {"Which is the only kind of mammal that can truly fly?",
     "The bat",
     {"The flying squirrel", "The sugar glider", "The flying lemur"}},
    {"What is molten rock called once it pours out of a volcano?", "Lava", {"Magma", "Ash", "Pumice"}},
    {"How many zeros are there in one million?", "Six", {"Five", "Seven", "Nine"}},
    {"Who wrote the fairy tale The Little Mermaid?",
     "Hans Christian Andersen",
     {"The Brothers Grimm", "Charles Perrault", "Lewis Carroll"}},
    {"What is the capital city of Kenya?", "Nairobi", {"Mombasa", "Kampala", "Addis Ababa"}},
    {"Which planet is famous for its Great Red Spot, a giant storm?", "Jupiter", {"Mars", "Saturn", "Neptune"}},
    {"What is the longest bone in the human body?", "The femur", {"The tibia", "The humerus", "The radius"}},
    {"In which sport would a player make a slam dunk?", "Basketball", {"Volleyball", "Tennis", "Rugby"}},
    {"Which word means the opposite of ancient?", "Modern", {"Old", "Antique", "Historic"}},
    {"What colour do you get when you mix red and white paint?", "Pink", {"Purple", "Orange", "Brown"}},
    {"What is the capital city of Argentina?", "Buenos Aires", {"Santiago", "Lima", "Montevideo"}},
    {"What is the largest organ inside the human body?", "The liver", {"The heart", "The stomach", "The brain"}},
    {"Which of these metals is attracted to a magnet?", "Iron", {"Copper", "Aluminium", "Gold"}},
    {"How long does the Earth take to travel once around the Sun?",
     "About one year",
     {"About one month", "About one day", "About one week"}},
    {"What is the largest coral reef system in the world?",
     "The Great Barrier Reef",
     {"The Belize Barrier Reef", "The Red Sea reefs", "The Florida Reef"}},
    {"Which sport is played at the Wimbledon Championships?", "Tennis", {"Cricket", "Golf", "Polo"}},
    {"Which is the largest state of the United States by area?", "Alaska", {"Texas", "California", "Montana"}},
    {"Which coloured part of the eye controls the size of the pupil?",
     "The iris",
     {"The retina", "The cornea", "The lens"}},
    {"What do you call a word that means the same as another word?",
     "A synonym",
     {"An antonym", "A homophone", "An acronym"}},
    {"What is the capital city of Mexico?", "Mexico City", {"Guadalajara", "Cancun", "Monterrey"}},
    {"Which African animal is famous for its black and white stripes?",
     "The zebra",
     {"The tiger", "The skunk", "The panda"}},
    {"Which planet is often called the morning star or the evening star?", "Venus", {"Mars", "Jupiter", "Mercury"}},
    {"What is 7 multiplied by 8?", "56", {"54", "64", "48"}},
    {"In which city would you hear the famous bell called Big Ben?", "London", {"Paris", "Dublin", "Edinburgh"}},
    {"What is it called when liquid water slowly turns into vapour?",
     "Evaporation",
     {"Condensation", "Precipitation", "Freezing"}},
    {"On which continent is Brazil?", "South America", {"Africa", "North America", "Europe"}},
    {"Who was the first President of the United States?",
     "George Washington",
     {"Thomas Jefferson", "Abraham Lincoln", "John Adams"}},
    // 135..179: the right answer is D.
    {"How many days does February have in a year that is not a leap year?", "28", {"29", "30", "31"}},
    {"What is the capital city of China?", "Beijing", {"Shanghai", "Hong Kong", "Guangzhou"}},
    {"Which lizard is famous for changing colour?", "The chameleon", {"The tortoise", "The crocodile", "The snail"}},
    {"What is the tallest animal in the world?", "The giraffe", {"The elephant", "The ostrich", "The camel"}},
    {"Which gas do people need to breathe in to stay alive?", "Oxygen", {"Carbon dioxide", "Helium", "Hydrogen"}},
    {"Who wrote Alice's Adventures in Wonderland?", "Lewis Carroll", {"Roald Dahl", "J. M. Barrie", "Beatrix Potter"}},
    {"How many centimetres are there in one metre?", "100", {"10", "1,000", "60"}},
    {"Which European country is shaped like a boot?", "Italy", {"Spain", "Portugal", "Greece"}},
    {"What is the name of the line around the Earth at 0 degrees latitude?",
     "The Equator",
     {"The Prime Meridian", "The Tropic of Cancer", "The Arctic Circle"}},
    {"Which planet is the farthest from the Sun?", "Neptune", {"Uranus", "Saturn", "Jupiter"}},
    {"What is the main food of giant pandas?", "Bamboo", {"Fish", "Fruit", "Insects"}},
    {"In which country is the city of Venice, famous for its canals?", "Italy", {"France", "Croatia", "Austria"}},
    {"Which element has the chemical symbol Fe?", "Iron", {"Fluorine", "Lead", "Francium"}},
    {"What is the capital city of Ireland?", "Dublin", {"Cork", "Galway", "Belfast"}},
    {"How many seconds are there in one minute?", "60", {"100", "30", "120"}},
    {"Which scientist discovered the elements radium and polonium?",
     "Marie Curie",
     {"Rosalind Franklin", "Ada Lovelace", "Lise Meitner"}},
    {"Which is the largest continent by area?", "Asia", {"Africa", "North America", "Europe"}},
    {"What do you call an animal that eats only plants?",
     "A herbivore",
     {"A carnivore", "An omnivore", "An insectivore"}},
    {"Which sport is played with rackets and a shuttlecock?", "Badminton", {"Squash", "Table tennis", "Tennis"}},
    {"What colour are the hottest stars?", "Blue", {"Red", "Orange", "Yellow"}},
    {"What is the capital city of Norway?", "Oslo", {"Bergen", "Stockholm", "Helsinki"}},
    {"How many legs does an insect have?", "Six", {"Eight", "Four", "Ten"}},
    {"Who wrote The Adventures of Tom Sawyer?", "Mark Twain", {"Jack London", "Herman Melville", "Edgar Allan Poe"}},
    {"What is the red substance in blood that carries oxygen?", "Hemoglobin", {"Chlorophyll", "Melanin", "Keratin"}},
    {"What is the capital city of Portugal?", "Lisbon", {"Porto", "Faro", "Coimbra"}},
    {"How many wheels does a tricycle have?", "Three", {"Two", "Four", "One"}},
    {"What is 100 divided by 4?", "25", {"20", "40", "24"}},
    {"Which very long wall was built to protect the northern borders of China?",
     "The Great Wall",
     {"Hadrian's Wall", "The Berlin Wall", "The Western Wall"}},
    {"Which instrument measures air pressure?", "A barometer", {"A thermometer", "An anemometer", "A hygrometer"}},
    {"What is the largest kind of shark?",
     "The whale shark",
     {"The great white shark", "The hammerhead shark", "The tiger shark"}},
    {"Which explorer crossed the Atlantic and reached the Americas in 1492?",
     "Christopher Columbus",
     {"Vasco da Gama", "Ferdinand Magellan", "James Cook"}},
    {"What is the capital city of Sweden?", "Stockholm", {"Oslo", "Gothenburg", "Copenhagen"}},
    {"What is the outer layer of the Earth called?", "The crust", {"The mantle", "The outer core", "The inner core"}},
    {"How many players from each team are on a basketball court at once?", "Five", {"Six", "Seven", "Four"}},
    {"Which vegetable made the cartoon sailor Popeye strong?", "Spinach", {"Broccoli", "Carrots", "Peas"}},
    {"What is the name of the line of 0 degrees longitude?",
     "The Prime Meridian",
     {"The Equator", "The International Date Line", "The Tropic of Capricorn"}},
    {"Which small bird can fly backwards?", "The hummingbird", {"The sparrow", "The eagle", "The owl"}},
    {"What is a group of lions called?", "A pride", {"A pack", "A herd", "A flock"}},
    {"Which country has a red maple leaf on its flag?", "Canada", {"The United States", "Australia", "Sweden"}},
    {"What is the name of the giant volcano on Mars, the largest known in the solar system?",
     "Olympus Mons",
     {"Mauna Loa", "Mount Etna", "Vesuvius"}},
    {"Which season comes after winter?", "Spring", {"Summer", "Autumn", "The monsoon"}},
    {"What is the capital city of India?", "New Delhi", {"Mumbai", "Kolkata", "Bangalore"}},
    {"How many millimetres are there in one centimetre?", "10", {"100", "5", "1,000"}},
    {"Who painted the ceiling of the Sistine Chapel?", "Michelangelo", {"Leonardo da Vinci", "Raphael", "Donatello"}},
    {"Which of these mammals lays eggs?", "The platypus", {"The dolphin", "The bat", "The kangaroo"}},
    // 180..199: picture questions; 180..183 A, 184..188 B, 189..193 C, 194..199 D.
    {"The picture showed a famous iron tower. In which city does it stand?", "Paris", {"London", "Rome", "Berlin"}},
    {"The picture showed a planet with bright rings. Which planet was it?", "Saturn", {"Mars", "Venus", "Mercury"}},
    {"Which animal with a very long neck was in the picture?", "A giraffe", {"A camel", "A llama", "An ostrich"}},
    {"The picture showed a giant statue holding up a torch. In which city does it stand?",
     "New York",
     {"Chicago", "Boston", "San Francisco"}},
    {"The picture showed the Great Pyramid of Giza. In which country is it?", "Egypt", {"Mexico", "Peru", "Sudan"}},
    {"The picture showed a famous leaning bell tower. In which country is it?",
     "Italy",
     {"Spain", "France", "Germany"}},
    {"The picture showed a black and white bird that swims but cannot fly. What is it?",
     "A penguin",
     {"A puffin", "A pelican", "A seagull"}},
    {"The picture showed a tall flower with a big yellow head. What is it?",
     "A sunflower",
     {"A tulip", "A daisy", "A rose"}},
    {"The picture showed the white marble Taj Mahal. In which country is it?", "India", {"Pakistan", "Iran", "Turkey"}},
    {"Which hopping animal from Australia was in the picture?", "A kangaroo", {"A deer", "A horse", "A goat"}},
    {"How many arms does the sea animal in the picture, an octopus, have?", "Eight", {"Six", "Ten", "Twelve"}},
    {"The picture showed a mountain that can erupt with lava. What is it called?",
     "A volcano",
     {"A glacier", "A canyon", "A plateau"}},
    {"What is the arc of colours in the sky shown in the picture called?",
     "A rainbow",
     {"An aurora", "A halo", "A comet"}},
    {"How many points or arms does the snowflake in the picture have?", "Six", {"Four", "Five", "Eight"}},
    {"The picture showed a famous meat-eating dinosaur. Which one was it?",
     "Tyrannosaurus rex",
     {"Triceratops", "Stegosaurus", "Brachiosaurus"}},
    {"The picture showed the Earth's natural satellite. What is it?", "The Moon", {"Mars", "The Sun", "A comet"}},
    {"The picture showed an insect that makes honey. What is it?", "A honeybee", {"A wasp", "A ladybird", "An ant"}},
    {"The tall tower in the picture guides ships at night. What is it?",
     "A lighthouse",
     {"A windmill", "A water tower", "A bell tower"}},
    {"The picture showed a tool whose needle points north. What is it?",
     "A compass",
     {"A clock", "A barometer", "A ruler"}},
    {"The picture showed a round model of the Earth. What is it called?",
     "A globe",
     {"An atlas", "A map", "A telescope"}},
};

struct Texts {
    std::array<std::string, QuestionCount> questions;
    std::array<std::string, QuestionCount * ChoiceCount> answers;
};

Texts Build() {
    Texts t;
    for (int q = 0; q < QuestionCount; ++q) {
        t.questions[static_cast<size_t>(q)] = Questions[q].question;
        const int right = CorrectAnswer(q);
        int wrong = 0;
        for (int c = 0; c < ChoiceCount; ++c)
            t.answers[static_cast<size_t>(c * QuestionCount + q)] =
                c == right ? Questions[q].right : Questions[q].wrong[wrong++];
    }
    return t;
}

const Texts& Tables() {
    static const Texts texts = Build();
    return texts;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Built when the program starts.
const Texts& BuiltAtStart = Tables();

} // namespace

const std::string& QuestionText(int q) {
    if (q < 0 || q >= QuestionCount) return Empty();
    return Tables().questions[static_cast<size_t>(q)];
}

const std::string& AnswerEntry(int entry) {
    if (entry < 0 || entry >= QuestionCount * ChoiceCount) return Empty();
    return Tables().answers[static_cast<size_t>(entry)];
}

const std::string& AnswerText(int q, int c) {
    if (q < 0 || q >= QuestionCount || c < 0 || c >= ChoiceCount) return Empty();
    return AnswerEntry(c * QuestionCount + q);
}

} // namespace VideoSlotTorvikTables
